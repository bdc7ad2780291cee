#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace varnok::server {

struct ChatServerOptions {
    std::string host = "127.0.0.1";
    /// 0 takes a free one.
    int port = 0;
    /// The nickname of the account whose session this is, or nothing. Called from the chat's thread.
    std::function<std::optional<std::string>(int64_t usn, std::string_view sessionKey)> findSessionNickname;
    /// The operator's announcements that wait, oldest first. Asked every second from the chat's thread.
    std::function<std::vector<std::string>()> takeAnnouncements;
};

/// The game's chat: named channels that players join over WebSocket, and the channel list over HTTP, on one port.
/// It serves on a thread of its own until it is destroyed. It starts Qt's core when the process has not.
class ChatServer {
public:
    static constexpr int kChannelCapacity = 200;
    static constexpr int kFirstChannels = 3;
    static constexpr size_t kHistoryLines = 100;
    /// A longer frame ends the connection; a longer published text is dropped.
    static constexpr size_t kMaxFrameBytes = 4096;
    static constexpr size_t kMaxMessageBytes = 1024;
    /// What announcements show as their sender.
    static constexpr std::string_view kAnnouncer = "Varnok";

    /// Ready on return. Throws a std::runtime_error when the port cannot be used.
    explicit ChatServer(ChatServerOptions options);
    ~ChatServer();

    int Port() const;

    /// Sends `text` to every channel as an announcement. Safe from any thread.
    void Announce(std::string text);

    /// The line that an announcement of `text` travels as.
    static std::string AnnouncementLine(std::string_view text);

private:
    struct Parts;

    std::unique_ptr<Parts> parts;
};

} // namespace varnok::server

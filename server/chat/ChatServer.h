#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace varnok::server {

/// How long a chat client may take, and how much it may hold, so that silent or stalled clients cannot shut out the
/// others or grow the server without bound.
struct ChatLimits {
    /// From connecting to the upgrade to WebSocket, or to the whole request for the channel list.
    std::chrono::milliseconds upgrade{10'000};
    /// From the upgrade to the welcome.
    std::chrono::milliseconds authentication{10'000};
    /// Open connections to the chat's port, those still upgrading or signing in included. Past it, a newcomer closes
    /// the oldest that has not signed in, or is closed himself when all have.
    size_t maxLinks = 1024;
    /// What the frames that wait for one link, beyond what the system and its socket hold, may take. Once its queue is
    /// full, what comes for it is dropped, until some of it has gone.
    size_t maxQueuedBytes = 256 * 1024;
    /// A link that has had frames waiting for it, and whose system has taken none of them for this long, is closed:
    /// it does not read. One that took some since is kept, however full its queue.
    std::chrono::milliseconds fullQueue{10'000};
    /// What the queues of all links may hold together, a frame that waits for many links counted once. Past it the
    /// links that have taken nothing for longest are closed, but never one that reads.
    size_t maxQueuedTotal = 64 * 1024 * 1024;
    /// The posts, lines and private texts together, that one account's links may make at once, far more than a player
    /// types; then one more each `postEvery`. A post past it is refused with a notice, and never sent on.
    size_t postBurst = 10;
    std::chrono::milliseconds postEvery{300};
    /// A link that has sent nothing, not even the answer to a ping, for this long is pinged, and again as often.
    std::chrono::milliseconds pingAfter{30'000};
    /// A link that has sent nothing for this long is closed: its peer has gone.
    std::chrono::milliseconds unanswered{90'000};
};

struct ChatServerOptions {
    std::string host = "127.0.0.1";
    /// 0 takes a free one.
    int port = 0;
    /// The nickname of the account whose session this is, when he may chat; nothing when he may not. Called from the
    /// chat's thread.
    std::function<std::optional<std::string>(int64_t usn, std::string_view sessionKey)> findSessionNickname;
    /// Those of the signed-in accounts that may no longer chat, whose links are closed. Asked every second from the
    /// chat's thread.
    std::function<std::vector<int64_t>(const std::vector<int64_t>& usns)> findBarred;
    /// Told of each link that has signed in, from the chat's thread.
    std::function<void(int64_t usn, const std::string& nickname)> signedIn;
    /// The operator's announcements that wait, oldest first. Asked every second from the chat's thread.
    std::function<std::vector<std::string>()> takeAnnouncements;
    ChatLimits limits;
};

/// The game's chat: named channels that players join over WebSocket, and the channel list over HTTP, on one port.
/// It serves on a thread of its own until it is destroyed. It starts Qt's core when the process has not.
class ChatServer {
public:
    static constexpr int kChannelCapacity = 200;
    static constexpr int kFirstChannels = 3;
    static constexpr size_t kHistoryLines = 100;
    /// The links that one account may hold at once: one for each device that a player may have the game open on.
    static constexpr size_t kLinksPerAccount = 4;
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

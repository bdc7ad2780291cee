#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "server/FolderLock.h"
#include "server/chat/ChatServer.h"
#include "server/http/ConnectionLimits.h"

namespace varnok::server {

struct ServerOptions {
    /// Made if it does not exist.
    std::filesystem::path dataFolder;
    std::string host = "127.0.0.1";
    /// 0 takes a free one.
    int port = 0;
    /// Called from the server's threads; the system's clock when empty.
    std::function<std::chrono::system_clock::time_point()> clock;
    /// Makes the equipment draws repeatable. Tokens and keys never depend on it.
    std::optional<uint64_t> randomSeed;
    ConnectionLimits connections;
    /// Runs the chat on this port (0 takes a free one); no chat without it. A game starts Qt before its server.
    std::optional<int> chatPort;
    /// The chat's address that the server selection file names, such as "https://chat.example/chat/", for a proxy that
    /// serves it elsewhere than at `/chat/` of the server's own address. Empty to name that.
    std::string chatUrl;
    ChatLimits chat;
    /// Takes the lines that say who came (see PlayerLog), one at a time and from any thread, and waits on no output;
    /// nothing is said without it. varnok-server prints them; a game's own server, whose only player is the one at its
    /// window, does not.
    std::function<void(const std::string& line)> tellPlayers;
};

/// The game's server, content server and platform registry. It serves on threads of its own until it is destroyed.
class CompanionServer {
public:
    /// Ready for requests on return. Throws AlreadyRunning when the data folder is in use, and a std::runtime_error
    /// fit to show when the folder, the database or the port cannot be used.
    explicit CompanionServer(const ServerOptions& options);
    /// Finishes the requests already received, and waits for no idle client.
    ~CompanionServer();

    /// Such as "http://127.0.0.1:8080", without a final slash.
    std::string Address() const;
    int Port() const;
    /// 0 when it runs no chat.
    int ChatPort() const;
    /// The chat's web address, such as "http://127.0.0.1:8081/chat/"; empty when it runs no chat.
    std::string ChatAddress() const;

private:
    struct Parts;

    /// Outlives the parts, so that a start that fails can remove what it made before another may start.
    FolderLock lock;
    std::unique_ptr<Parts> parts;
};

} // namespace varnok::server

#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "server/Time.h"

namespace varnok::server {

/// Something that the operator reads of a player.
struct PlayerNews {
    enum class Kind { Created, SignedIn, ChatSignedIn, BarredRefused };

    Kind kind;
    /// The platform player id, which the operator's commands take as --player.
    int64_t hid = 0;
    /// Empty until he has chosen one.
    std::string nickname;
};

/// The lines of the server's output that say who came: a player made, a game or a chat link signed in, a barred player
/// turned away. Each holds the time, the player's number and his nickname, and never a token, a key or a passphrase;
/// nothing is said of each request. Any thread may call, and the sink waits on no output: varnok-server's queues the
/// lines for a writer of their own (see ServerOutput).
class PlayerLog {
public:
    /// Takes one line at a time, without its end.
    using Sink = std::function<void(const std::string& line)>;

    /// Says nothing without a sink.
    PlayerLog(Sink sink, Clock clock);

    void Tell(const PlayerNews& news) const;

private:
    Sink sink;
    Clock clock;
};

} // namespace varnok::server

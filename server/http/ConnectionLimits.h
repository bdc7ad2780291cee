#pragma once

#include <chrono>
#include <cstddef>

namespace varnok::server {

/// How long a client may take, and how many may wait.
struct ConnectionLimits {
    /// A kept-alive connection that starts no request within this is closed.
    std::chrono::milliseconds idle{20'000};
    /// From its first byte to its last, body included.
    std::chrono::milliseconds request{15'000};
    /// A reply that its client has not taken whole within this closes the connection.
    std::chrono::milliseconds reply{30'000};
    /// Past this, a new client closes the connection that has waited longest without a request in service.
    size_t maxConnections = 4096;
    /// Each serves one request at a time, so this many are answered at once.
    size_t maxWorkers = 256;
    /// A worker that has had no request to serve for this long ends, and its memory with it.
    std::chrono::milliseconds workerIdle{10'000};
    /// A request head without its end beyond this closes the connection.
    size_t maxHeadBytes = 64 * 1024;
    /// A longer body, as its length or its chunks tell, is refused before it arrives.
    size_t maxBodyBytes = 8 * 1024 * 1024;
    /// What all connections together may hold beyond a head's worth each, with what workers make of the bodies: a body
    /// counts what of it has arrived, and seven times its length once it is whole, until its reply is made. Past it the
    /// requests whose bodies have stalled are refused, then the newest.
    size_t maxBufferedBytes = 128 * 1024 * 1024;
    /// What the replies that their clients have not taken yet may hold together. Those that have stalled make way for
    /// a new one, and a large one that still finds no room waits a little for it.
    size_t maxUnsentBytes = 64 * 1024 * 1024;
};

} // namespace varnok::server

#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <vector>

#include "server/http/Connection.h"

namespace varnok::server {

/// What a connection may hold without drawing on the requests' room: a whole head, and one read past it. It is also as
/// much as one turn of the loop reads from a connection, and the size from which a reply or a body counts as large.
constexpr size_t kFreeBytes = 128 * 1024;

/// The room that all requests share beyond each connection's free share: what their bodies have brought so far, and
/// what a worker makes of a body once it is whole. A length that a head announces takes none of it, so that an upload
/// costs only what it has sent.
class RequestRoom {
public:
    explicit RequestRoom(size_t cap) : cap(cap) {}

    /// Counts what the connection holds of requests again; `serving` is the body that a worker has and what it makes
    /// of it. Returns what the connection has let go since it was last counted.
    size_t Charge(Connection& connection, size_t serving = 0);
    /// Counts nothing more for the connection, which holds no request any longer; returns what it let go.
    size_t Release(Connection& connection);

    bool IsOverCap() const { return held > cap; }
    /// Whether the room is past its cap through more than the connection alone holds: one that alone holds more than
    /// the room is served all the same, so that the largest body is within reach.
    bool IsOverCapBeside(const Connection& connection) const { return IsOverCap() && connection.chargedBytes < held; }

    /// The next request to refuse while the room is past its cap: one whose body has stalled, the longest stalled
    /// first; then the newest that holds a share. None while the room is within its cap, nor the one that alone holds
    /// a share, nor a connection between two requests.
    Connection* NextToRefuse(const std::vector<std::unique_ptr<Connection>>& connections,
                             Connection::Clock::time_point now) const;

private:
    const size_t cap;
    size_t held = 0;
};

/// What a worker makes of a body of `bodyBytes` beside the body itself.
size_t WorkOn(size_t bodyBytes);

} // namespace varnok::server

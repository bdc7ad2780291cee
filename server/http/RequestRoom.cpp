#include "server/http/RequestRoom.h"

#include <utility>

#include "server/http/GivingWay.h"

namespace varnok::server {
namespace {

/// What a worker makes of each byte of a body beside the body itself, which it holds until its reply is made: a save of
/// 8 MB decodes its form, copies the fields out of it, parses them and the row that they sign, and merges that into
/// the stored row, read and parsed too, which it writes out again. Measured at some 54 MB in all for such a save.
constexpr size_t kWorkPerBodyByte = 6;

} // namespace

size_t WorkOn(size_t bodyBytes) {
    return bodyBytes * kWorkPerBodyByte;
}

size_t RequestRoom::Charge(Connection& connection, size_t serving) {
    // One that holds no request holds no share either, so that none is counted, nor refused, while it is idle.
    if (connection.input.empty() && connection.input.capacity() >= kFreeBytes) {
        std::string().swap(connection.input);
    }
    // What has arrived, not what the input has set aside for the whole request that its head announced: the system
    // gives memory that is set aside but not yet written only as it is written.
    const RequestScan& scan = connection.scan;
    const size_t arrived = connection.input.size() + scan.chunkedBody.size();
    const size_t held = arrived + serving;
    const size_t charge = held > kFreeBytes ? held - kFreeBytes : 0;
    const size_t released = connection.chargedBytes > charge ? connection.chargedBytes - charge : 0;
    this->held += charge;
    this->held -= connection.chargedBytes;
    connection.chargedBytes = charge;
    return released;
}

size_t RequestRoom::Release(Connection& connection) {
    held -= connection.chargedBytes;
    return std::exchange(connection.chargedBytes, 0);
}

Connection* RequestRoom::NextToRefuse(const std::vector<std::unique_ptr<Connection>>& connections,
                                      Connection::Clock::time_point now) const {
    if (!IsOverCap()) {
        return nullptr;
    }
    if (Connection* stalled = LongestStalled(connections, now, Connection::Phase::Reading,
                                             [](const Connection& c) { return c.chargedBytes > 0; })) {
        return stalled;
    }
    Connection* newest = nullptr;
    for (const std::unique_ptr<Connection>& connection : connections) {
        if (IsOpen(connection) && connection->phase == Connection::Phase::Reading && connection->chargedBytes > 0 &&
            !connection->input.empty() && (!newest || connection->deadline > newest->deadline)) {
            newest = connection.get();
        }
    }
    return newest && IsOverCapBeside(*newest) ? newest : nullptr;
}

} // namespace varnok::server

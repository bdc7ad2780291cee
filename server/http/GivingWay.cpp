#include "server/http/GivingWay.h"

#include <algorithm>
#include <tuple>

namespace varnok::server {

using Clock = Connection::Clock;

namespace {

bool IsArriving(const Connection& connection) {
    return connection.phase == Connection::Phase::Reading && !connection.input.empty();
}

} // namespace

Clock::time_point StallsAt(const Connection& connection) {
    return connection.movedAt + (connection.phase == Connection::Phase::Sending ? kStalledReply : kStalledRequest);
}

bool IsStalled(const Connection& connection, Clock::time_point now) {
    return (connection.phase == Connection::Phase::Sending || IsArriving(connection)) && StallsAt(connection) <= now;
}

std::vector<Connection*> StalledOrder(const std::vector<std::unique_ptr<Connection>>& connections,
                                      Clock::time_point now, Connection::Phase phase) {
    std::vector<Connection*> stalled;
    for (const std::unique_ptr<Connection>& connection : connections) {
        if (IsOpen(connection) && connection->phase == phase && IsStalled(*connection, now)) {
            stalled.push_back(connection.get());
        }
    }
    std::ranges::sort(stalled, {}, &Connection::movedAt);
    return stalled;
}

std::vector<Connection*> GiveWayOrder(const std::vector<std::unique_ptr<Connection>>& connections,
                                      Clock::time_point now, size_t most) {
    enum class Standing { Closing, Silent, KeptAlive, Arriving, Sending };
    const auto rank = [now](const Connection* c) {
        if (IsStalled(*c, now)) {
            // It has had its chance to take its reply or to send its request, as a silent one has had its chance to
            // ask.
            return std::tuple(Standing::Silent, StallsAt(*c));
        }
        const bool isIdle = c->phase == Connection::Phase::Reading && c->input.empty();
        const Standing standing = c->phase == Connection::Phase::Closing   ? Standing::Closing
                                  : c->phase == Connection::Phase::Sending ? Standing::Sending
                                  : !isIdle                                ? Standing::Arriving
                                  : c->isKeptAlive                         ? Standing::KeptAlive
                                                                           : Standing::Silent;
        // Each kind's chance lasts as long, from the accept or the last reply: the one whose chance ended first has
        // waited longest. So has the one closest to its deadline, of the others.
        return std::tuple(standing, isIdle ? c->heardFrom : c->deadline);
    };
    std::vector<Connection*> ready;
    for (const std::unique_ptr<Connection>& connection : connections) {
        if (IsOpen(connection) && connection->phase != Connection::Phase::Serving &&
            (connection->phase == Connection::Phase::Closing || connection->heardFrom <= now)) {
            ready.push_back(connection.get());
        }
    }
    // Those taken in, or answered, in one turn of the loop keep the order of their accept.
    std::ranges::stable_sort(ready, {}, rank);
    ready.resize(std::min(most, ready.size()));
    return ready;
}

Clock::time_point NextChance(const std::vector<std::unique_ptr<Connection>>& connections, Clock::time_point now,
                             Clock::time_point latest) {
    Clock::time_point next = latest;
    for (const std::unique_ptr<Connection>& connection : connections) {
        if (!IsOpen(connection) || connection->phase == Connection::Phase::Serving) {
            continue;
        }
        if (connection->heardFrom > now) {
            next = std::min(next, connection->heardFrom);
        }
        if ((connection->phase == Connection::Phase::Sending || IsArriving(*connection)) &&
            !IsStalled(*connection, now)) {
            next = std::min(next, StallsAt(*connection));
        }
    }
    return next;
}

} // namespace varnok::server

#pragma once

#include <chrono>
#include <memory>
#include <vector>

#include "server/http/Connection.h"

namespace varnok::server {

/// How long a reply may stand without the client taking any of it before it has stalled: its connection is then closed
/// for a newcomer as readily as a silent one, whatever it has sent, and it makes way for a new reply that finds no
/// room. The system is handed some 64 KB of a reply at a time, which a client that takes the largest reply within its
/// deadline, at some 270 KB a second, empties within a quarter of a second, and it sends a lost packet again within a
/// fifth of one. A stalled client has left the rest of its pipelined requests unread, which would otherwise shield it
/// until the reply's deadline.
constexpr std::chrono::milliseconds kStalledReply{500};
/// How long a request that is arriving may stand without another byte of it before it has stalled: it then gives way
/// to a newcomer as a silent connection does, and it is refused first when the requests' room is past its cap. A
/// phone on a poor network pauses for up to two seconds within an upload and then goes on.
constexpr std::chrono::milliseconds kStalledRequest{5'000};
/// How long a newcomer has to send its first request before it may be closed for another. The request follows the
/// handshake at once.
constexpr std::chrono::milliseconds kChanceToAsk{20};
/// How long a connection whose reply has gone has to send its next request before it may be closed for a newcomer:
/// the reply and the request cross the network once each.
constexpr std::chrono::milliseconds kChanceToAskAgain{250};

/// Whether the connection's reply, or the request that is arriving on it, has not moved for a while.
bool IsStalled(const Connection& connection, Connection::Clock::time_point now);
/// When the connection's reply, or the request that is arriving on it, will have stalled if nothing moves meanwhile.
Connection::Clock::time_point StallsAt(const Connection& connection);

/// The connections in `phase` whose clients have taken nothing of their replies, or sent nothing more of their
/// requests, for a while, the longest stalled first.
std::vector<Connection*> StalledOrder(const std::vector<std::unique_ptr<Connection>>& connections,
                                      Connection::Clock::time_point now, Connection::Phase phase);

/// Of the connections in `phase` that have stalled and that `counts`, the one stalled longest; none when there is none.
template <typename Counts>
Connection* LongestStalled(const std::vector<std::unique_ptr<Connection>>& connections,
                           Connection::Clock::time_point now, Connection::Phase phase, Counts counts) {
    Connection* longest = nullptr;
    for (const std::unique_ptr<Connection>& connection : connections) {
        if (IsOpen(connection) && connection->phase == phase && IsStalled(*connection, now) && counts(*connection) &&
            (!longest || connection->movedAt < longest->movedAt)) {
            longest = connection.get();
        }
    }
    return longest;
}

inline Connection* LongestStalled(const std::vector<std::unique_ptr<Connection>>& connections,
                                  Connection::Clock::time_point now, Connection::Phase phase) {
    return LongestStalled(connections, now, phase, [](const Connection&) { return true; });
}

/// The connections that may be closed for newcomers, those to go first first: one that is closing, then one that has
/// sent nothing since its accept or whose request or reply has stalled, one idle between requests, one whose request is
/// arriving, and last one that is being sent to; of each kind the one that has waited longest. None before it has had
/// its chance to send a request, nor one that a worker serves.
std::vector<Connection*> GiveWayOrder(const std::vector<std::unique_ptr<Connection>>& connections,
                                      Connection::Clock::time_point now, size_t most);

/// When the next connection that is not served will have had its chance, or its reply or request will have stalled;
/// `latest` at the latest.
Connection::Clock::time_point NextChance(const std::vector<std::unique_ptr<Connection>>& connections,
                                         Connection::Clock::time_point now, Connection::Clock::time_point latest);

} // namespace varnok::server

/*
 * Queues frames for the links and closes those that stall, fall silent, are refused or are one too
 * many for their account. Every such close goes through CloseLink, which marks the link dropped,
 * empties its queue and leaves the socket to timers; from then on Send ignores it. The poll runs
 * CloseFull and KeepWithinBudget, Read runs the latter again after each operation, and
 * KeepHeartbeats has its own timer.
 */
#include <algorithm>
#include <chrono>

#include <sys/socket.h>

#include "server/chat/ChatServerParts.h"

namespace varnok::server {

// The links that have signed in: what they are sent, and why they are closed.
namespace {

constexpr int kClosingGraceMs = 2000;

/// How long a link may take nothing of what waits for it before it has stalled, and may be closed when the queues
/// together hold too much. A reader's system takes some of it within a round trip.
constexpr std::chrono::milliseconds kStalled{500};

std::string Frame(const Json& json) {
    return json.Dump();
}

} // namespace

SharedFrame ChatServer::Parts::MakeFrame(const Json& json) {
    // Shared ownership lets one frame wait in many queues; it is freed when the last holder lets
    // go.
    return std::make_shared<const ChatFrame>(QString::fromStdString(Frame(json)), memory);
}

void ChatServer::Parts::Send(Member& member, const SharedFrame& frame) {
    if (!member.isDropped) {
        member.queue.Send(*member.socket, frame, Clock::now());
    }
}

void ChatServer::Parts::Send(Member& member, const Json& json) {
    Send(member, MakeFrame(json));
}

void ChatServer::Parts::CloseLink(Member& member, const LinkClose& why) {
    // The first reason stands, and no second pair of timers is started.
    if (member.isDropped) {
        return;
    }
    member.isDropped = true;
    member.queue.Clear();
    QWebSocket* const socket = member.socket;
    // Closing waits for the event loop, because callers may still be walking members. The reason
    // is copied, since the reference may be gone by then.
    QTimer::singleShot(0, socket, [socket, why] {
        socket->close(static_cast<QWebSocketProtocol::CloseCode>(why.code),
                      QString::fromUtf8(why.reason.data(), static_cast<qsizetype>(why.reason.size())));
    });
    // The timer goes with the socket, so that closes in bulk leave none behind.
    auto* const grace = new QTimer(socket);
    grace->setSingleShot(true);
    // A peer that does not finish the close within two seconds is cut off.
    QObject::connect(grace, &QTimer::timeout, socket, [socket, connection = member.connection] {
        ResetOnClose(connection);
        socket->abort();
    });
    grace->start(kClosingGraceMs);
}

void ChatServer::Parts::ResetOnClose(const QPointer<QTcpSocket>& connection) {
    if (connection) {
        // A linger time of zero makes the system drop unsent data and reset the connection, so
        // this must come before the socket is closed.
        const linger now{.l_onoff = 1, .l_linger = 0};
        ::setsockopt(static_cast<int>(connection->socketDescriptor()), SOL_SOCKET, SO_LINGER, &now, sizeof now);
    }
}

void ChatServer::Parts::CloseFull() {
    const Clock::time_point now = Clock::now();
    for (auto& [socket, member] : members) {
        // With nothing waiting, an old MovedAt says nothing about the reader.
        if (!member.isDropped && !member.queue.IsEmpty() && member.queue.MovedAt() + options.limits.fullQueue <= now) {
            CloseLink(member, link_close::kNotReading);
        }
    }
}

void ChatServer::Parts::KeepHeartbeats() {
    const Clock::time_point now = Clock::now();
    for (auto& [socket, member] : members) {
        if (member.isDropped) {
            continue;
        }
        switch (member.heartbeat.Check(now, options.limits.pingAfter, options.limits.unanswered)) {
        case LinkHeartbeat::Due::Nothing:
            break;
        case LinkHeartbeat::Due::Ping:
            socket->ping();
            break;
        case LinkHeartbeat::Due::Close:
            CloseLink(member, link_close::kUnanswered);
            break;
        }
    }
}

void ChatServer::Parts::KeepWithinBudget() {
    if (memory.held <= options.limits.maxQueuedTotal) {
        return;
    }
    const Clock::time_point now = Clock::now();
    std::vector<Member*> stalled;
    for (auto& [socket, member] : members) {
        if (!member.isDropped && !member.queue.IsEmpty() && member.queue.MovedAt() + kStalled <= now) {
            stalled.push_back(&member);
        }
    }
    // Longest stalled first, and only until the total fits. If no link has stalled, none is
    // closed, even over the budget.
    std::ranges::sort(stalled, {}, [](const Member* member) { return member->queue.MovedAt(); });
    for (auto member = stalled.begin(); member != stalled.end() && memory.held > options.limits.maxQueuedTotal;
         ++member) {
        CloseLink(**member, link_close::kOverBudget);
    }
}

void ChatServer::Parts::KeepAccountsLinks(const Member& newest) {
    std::vector<Member*> others;
    for (auto& [socket, member] : members) {
        if (&member != &newest && !member.isDropped && !member.nickname.empty() && member.usn == newest.usn) {
            others.push_back(&member);
        }
    }
    std::ranges::sort(others, {}, &Member::signedInAs);
    // Oldest sign-ins go first. With a limit of 3 and 3 others, only i = 0 passes, leaving two
    // beside the newest.
    for (size_t i = 0; i + kLinksPerAccount <= others.size(); ++i) {
        CloseLink(*others[i], link_close::kNewerLink);
    }
}

void ChatServer::Parts::Refuse(Member& member, const LinkClose& why) {
    // Must come before CloseLink, since Send ignores a dropped link.
    Send(member, Json::Object({{"op", "refused"}}));
    LeaveEveryChannel(member);
    CloseLink(member, why);
}

} // namespace varnok::server

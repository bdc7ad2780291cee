#include <algorithm>
#include <chrono>

#include <fmt/format.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include "base/Text.h"
#include "server/chat/ChatServerParts.h"

namespace varnok::server {

// The connections to the chat's port, from their accept until they ask for the channel list or are upgraded and
// handed over as links; and their end before they have signed in.
namespace {

/// How long a connection has to ask to upgrade from its accept, before it may be closed for a newcomer. Its request
/// follows the handshake at once.
constexpr std::chrono::milliseconds kChanceToUpgrade{20};

/// How long a link has to sign in from its request to upgrade, before it may be closed for a newcomer: the answer
/// and the sign-in cross the network once each.
constexpr std::chrono::milliseconds kChanceToSignIn{250};

constexpr size_t kMaxRequestBytes = 64 * 1024;

constexpr std::string_view kChannelListPath = "/chat/GetChannelList.php";

/// What the system may hold of a link's frames that it has not sent yet. What is on its way is not counted, so that a
/// player far away is sent as fast as ever; but one that never reads closes his window, and then holds no more than
/// this. Left to itself the system lets such a link leave 4 MB there.
constexpr int kUnsentInSystem = 32 * 1024;

/// What a link's socket holds, besides its queue, counted as let go when it closes.
constexpr size_t kLinkBytes = 64 * 1024;

/// The longest head of a client's frame: its length in eight bytes, and its mask.
constexpr qint64 kLongestFrameHead = 14;
/// What the chat reads of one link before it serves the others: two of the longest frames. The rest waits in the
/// system, which holds back a client that sends faster than he is read.
constexpr qint64 kReadATurn = 2 * (ChatServer::kMaxFrameBytes + kLongestFrameHead);

} // namespace

// The connections to the chat's port, counted from their accept, and their deadlines. A connection costs the same
// however many came and went before it: its deadline is a time in its link, and one timer, set for the nearest,
// closes those that are past theirs.

void ChatServer::Parts::AdmitPending() {
    for (; admittedInARow < kAdmittedInARow && http->hasPendingConnections(); ++admittedInARow) {
        const Room found = MakeRoom();
        if (found == Room::Later) {
            WaitForRoom();
            return;
        }
        QTcpSocket* const connection = http->nextPendingConnection();
        if (found == Room::None) {
            connection->abort();
            connection->deleteLater();
        } else {
            Admit(connection);
        }
    }
    if (admittedInARow == kAdmittedInARow && !isYielding) {
        isYielding = true;
        QMetaObject::invokeMethod(
            http.get(),
            [this] {
                isYielding = false;
                admittedInARow = 0;
                AdmitPending();
            },
            Qt::QueuedConnection);
    }
}

ChatServer::Parts::Room ChatServer::Parts::MakeRoom() {
    if (silent.size() + upgrading.size() + signedIn.size() < options.limits.maxLinks) {
        return Room::Free;
    }
    const Clock::time_point now = Clock::now();
    // A link that is being upgraded is the WebSocket side's until it is handed back.
    for (auto [links, isUpgrading] : {std::pair{&silent, false}, std::pair{&upgrading, true}}) {
        // Each list is in the order of its chances' start, which all last as long.
        for (auto link = links->begin(); link != links->end() && link->heardFrom <= now; ++link) {
            if ((!isUpgrading || link->socket) && HasNothingUnread(*link)) {
                Close(*links, link);
                return Room::Free;
            }
        }
    }
    return silent.empty() && upgrading.empty() ? Room::None : Room::Later;
}

bool ChatServer::Parts::HasNothingUnread(const Link& link) {
    if (!link.connection) {
        return true;
    }
    char byte = 0;
    return ::recv(static_cast<int>(link.connection->socketDescriptor()), &byte, 1, MSG_PEEK | MSG_DONTWAIT) <= 0;
}

void ChatServer::Parts::WaitForRoom() {
    http->pauseAccepting();
    isWaitingForRoom = true;
    const Clock::time_point now = Clock::now();
    // One past its chance that may not give way is read or upgraded by then.
    Clock::time_point next = now + kChanceToUpgrade;
    for (const Links* links : {&silent, &upgrading}) {
        for (const Link& link : *links) {
            if (link.heardFrom > now) {
                next = std::min(next, link.heardFrom);
                break;
            }
        }
    }
    room->start(std::chrono::ceil<std::chrono::milliseconds>(next - now));
}

void ChatServer::Parts::ResumeAdmitting() {
    if (!isWaitingForRoom) {
        return;
    }
    isWaitingForRoom = false;
    http->resumeAccepting();
    AdmitPending();
}

void ChatServer::Parts::Admit(QTcpSocket* connection) {
    ::setsockopt(static_cast<int>(connection->socketDescriptor()), IPPROTO_TCP, TCP_NOTSENT_LOWAT, &kUnsentInSystem,
                 sizeof kUnsentInSystem);
    const Clock::time_point now = Clock::now();
    const auto link =
        silent.insert(silent.end(), {connection, nullptr, now + options.limits.upgrade, now + kChanceToUpgrade});
    // The server is the context of every handler that holds a link, so that the link's end takes back exactly
    // these.
    QObject::connect(connection, &QTcpSocket::readyRead, http.get(), [this, link] { ReadRequest(link); });
    QObject::connect(connection, &QTcpSocket::disconnected, http.get(), [this, link] { Close(silent, link); });
    KeepDeadline(link->deadline);
    // What it sent, or its end, while it waited to be taken in went by unheard.
    if (connection->bytesAvailable() > 0) {
        ReadRequest(link);
    } else if (connection->state() != QAbstractSocket::ConnectedState) {
        Close(silent, link);
    }
}

void ChatServer::Parts::Close(Links& links, Links::iterator link) {
    const QPointer<QTcpSocket> connection = link->connection;
    const QPointer<QWebSocket> socket = link->socket;
    links.erase(link);
    LetWaitingIn();
    if (socket) {
        socket->abort();
    } else if (connection) {
        QObject::disconnect(connection, nullptr, http.get(), nullptr);
        connection->abort();
        connection->deleteLater();
    }
}

void ChatServer::Parts::LetWaitingIn() {
    if (isWaitingForRoom && room) {
        room->start(0);
    }
}

void ChatServer::Parts::KeepDeadline(Clock::time_point deadline) {
    if (deadlines->isActive() && deadline >= nextDeadline) {
        return;
    }
    nextDeadline = deadline;
    deadlines->start(
        std::max(std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()), std::chrono::milliseconds(0)));
}

void ChatServer::Parts::CloseLate() {
    const Clock::time_point now = Clock::now();
    std::optional<Clock::time_point> next;
    for (Links* links : {&silent, &upgrading}) {
        for (auto link = links->begin(); link != links->end();) {
            const auto current = link++;
            if (current->deadline <= now) {
                Close(*links, current);
            } else if (!next || current->deadline < *next) {
                next = current->deadline;
            }
        }
    }
    if (next) {
        KeepDeadline(*next);
    }
}

// The channel list, and the hand-over of upgrade requests.

void ChatServer::Parts::ReadRequest(Links::iterator link) {
    QTcpSocket* const socket = link->connection;
    const QByteArray head = socket->peek(kMaxRequestBytes);
    const qsizetype headEnd = head.indexOf("\r\n\r\n");
    if (headEnd < 0) {
        if (head.size() >= static_cast<qsizetype>(kMaxRequestBytes)) {
            socket->abort();
        }
        return;
    }
    const std::string headers = head.left(headEnd).toLower().toStdString();
    if (Contains(headers, "upgrade: websocket")) {
        QObject::disconnect(socket, nullptr, http.get(), nullptr);
        upgrading.splice(upgrading.end(), silent, link);
        link->heardFrom = Clock::now() + kChanceToSignIn;
        // A request that the WebSocket side refuses ends with the connection, and the link goes with it.
        QObject::connect(socket, &QObject::destroyed, http.get(), [this, link] { upgrading.erase(link); });
        sockets->handleConnection(socket);
        return;
    }
    const size_t lengthAt = headers.find("content-length:");
    const size_t bodyBytes =
        lengthAt == std::string::npos ? 0 : std::strtoul(headers.c_str() + lengthAt + 15, nullptr, 10);
    if (bodyBytes > kMaxRequestBytes) {
        socket->abort();
        return;
    }
    if (static_cast<size_t>(socket->bytesAvailable()) < static_cast<size_t>(headEnd) + 4 + bodyBytes) {
        return;
    }
    socket->readAll();
    const std::string requestLine = head.left(head.indexOf("\r\n")).toStdString();
    const size_t pathAt = requestLine.find(' ');
    const std::string target = pathAt == std::string::npos ? "" : requestLine.substr(pathAt + 1);
    const bool isChannelList = target.starts_with(kChannelListPath);
    const std::string body = isChannelList ? ChannelList().Dump() : std::string("Not found\n");
    const std::string reply =
        fmt::format("HTTP/1.1 {}\r\nContent-Type: {}\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}",
                    isChannelList ? "200 OK" : "404 Not Found", isChannelList ? "application/json" : "text/plain",
                    body.size(), body);
    socket->write(reply.data(), static_cast<qint64>(reply.size()));
    socket->disconnectFromHost();
}

// The players' links.

void ChatServer::Parts::Accept(QWebSocket* socket) {
    // The upgraded link is the connection that was handed over: the one from the same place.
    const auto link = std::ranges::find_if(upgrading, [socket](const Link& link) {
        return link.connection && !link.socket && link.connection->peerPort() == socket->peerPort() &&
               link.connection->peerAddress() == socket->peerAddress();
    });
    if (link == upgrading.end()) {
        // Closed for a newcomer, or past its deadline, while it was upgrading.
        socket->abort();
        socket->deleteLater();
        return;
    }
    QObject::disconnect(link->connection, nullptr, http.get(), nullptr);
    link->socket = socket;
    link->deadline = Clock::now() + options.limits.authentication;
    link->heardFrom = Clock::now() + kChanceToSignIn;
    // Its chance to sign in starts now: the list stays in the order of the chances' start.
    upgrading.splice(upgrading.end(), upgrading, link);
    KeepDeadline(link->deadline);
    socket->setMaxAllowedIncomingFrameSize(kMaxFrameBytes);
    socket->setMaxAllowedIncomingMessageSize(kMaxFrameBytes);
    // A link that sends faster than it is read waits in the system, not in the chat's memory.
    link->connection->setReadBufferSize(kReadATurn);
    members.try_emplace(socket, Member{.socket = socket,
                                       .connection = link->connection,
                                       .queue = LinkQueue(options.limits.maxQueuedBytes),
                                       .heartbeat = LinkHeartbeat(Clock::now())});
    // Once the system has taken some of what the socket held, it is handed more of what waits.
    QObject::connect(link->connection, &QTcpSocket::bytesWritten, socket, [this, socket] {
        if (const auto found = members.find(socket); found != members.end()) {
            found->second.queue.Move(*socket, Clock::now());
        }
    });
    QObject::connect(socket, &QWebSocket::textMessageReceived,
                     [this, socket](const QString& text) { Read(socket, text.toStdString()); });
    QObject::connect(socket, &QWebSocket::binaryMessageReceived, [this, socket] {
        if (const auto found = members.find(socket); found != members.end()) {
            CloseLink(found->second, link_close::kNotText);
        }
    });
    QObject::connect(socket, &QWebSocket::pong, [this, socket] {
        if (const auto found = members.find(socket); found != members.end()) {
            found->second.heartbeat.Heard(Clock::now());
        }
    });
    QObject::connect(socket, &QWebSocket::disconnected, [this, socket] { Drop(socket); });
}

void ChatServer::Parts::Drop(QWebSocket* socket) {
    const auto hasSocket = [socket](const Link& link) { return link.socket == socket; };
    upgrading.remove_if(hasSocket);
    signedIn.remove_if(hasSocket);
    LetWaitingIn();
    const auto found = members.find(socket);
    if (found == members.end()) {
        return;
    }
    LeaveEveryChannel(found->second);
    found->second.queue.Clear();
    members.erase(found);
    memory.released += kLinkBytes;
    socket->deleteLater();
}

} // namespace varnok::server

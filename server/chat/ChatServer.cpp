#include "server/chat/ChatServer.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <deque>
#include <future>
#include <list>
#include <map>
#include <stdexcept>
#include <vector>

#include <QCoreApplication>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>
#include <QWebSocket>
#include <QWebSocketServer>
#include <fmt/format.h>
#include <malloc.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include "base/Json.h"
#include "base/JsonValueExtention.h"
#include "base/Log.h"
#include "base/Text.h"
#include "server/Listening.h"
#include "server/chat/LinkClose.h"
#include "server/chat/LinkHeartbeat.h"
#include "server/chat/LinkQueue.h"
#include "server/chat/TalkerPace.h"

namespace varnok::server {
namespace {

constexpr int kAnnouncementPollMs = 1000;
constexpr int kClosingGraceMs = 2000;
constexpr int kListenBacklog = 4096;
constexpr int kAdmittedInARow = 32;
constexpr int kAcceptAgainMs = 100;
/// How long a connection has to ask to upgrade from its accept, before it may be closed for a newcomer. Its request
/// follows the handshake at once.
constexpr std::chrono::milliseconds kChanceToUpgrade{20};
/// How long a link has to sign in from its request to upgrade, before it may be closed for a newcomer: the answer
/// and the sign-in cross the network once each.
constexpr std::chrono::milliseconds kChanceToSignIn{250};
constexpr size_t kMaxRequestBytes = 64 * 1024;
constexpr std::string_view kChannelListPath = "/chat/GetChannelList.php";
constexpr std::string_view kChannelPrefix = "varnok-";
/// What the system may hold of a link's frames that it has not sent yet. What is on its way is not counted, so that a
/// player far away is sent as fast as ever; but one that never reads closes his window, and then holds no more than
/// this. Left to itself the system lets such a link leave 4 MB there.
constexpr int kUnsentInSystem = 32 * 1024;
/// A history is sent in frames of this many lines, so that no link's socket is handed much more than one line's worth
/// beyond LinkQueue::kHandedToSocket.
constexpr size_t kHistoryLinesAFrame = 10;
/// How long a link may take nothing of what waits for it before it has stalled, and may be closed when the queues
/// together hold too much. A reader's system takes some of it within a round trip.
constexpr std::chrono::milliseconds kStalled{500};
/// Frames let go, past which the chat gives their memory back to the system at its next poll. Without it the allocator
/// keeps what a flood took, as if it were still there.
constexpr size_t kTrimAfterBytes = 1024 * 1024;
/// What a link's socket holds, besides its queue, counted as let go when it closes.
constexpr size_t kLinkBytes = 64 * 1024;
/// What the chat reads of one link before it serves the others: two of the longest frames. The rest waits in the
/// system, which holds back a client that sends faster than he is read.
constexpr qint64 kReadATurn = 2 * (ChatServer::kMaxFrameBytes + 16);
/// Posts refused in a row, each told to slow down, past which the link is closed for its flood.
constexpr size_t kRefusalsBeforeFlood = 50;
/// How often the links' heartbeats are looked at, at most; shorter when the pings are.
constexpr std::chrono::milliseconds kHeartbeatsAtMost{1000};

using Clock = std::chrono::steady_clock;

struct Member {
    QWebSocket* socket = nullptr;
    /// The socket that it was upgraded from, whose descriptor is the link's.
    QPointer<QTcpSocket> connection;
    std::string nickname; ///< Empty until the session is accepted.
    int64_t usn = 0;
    /// In the order of the sign-ins, so that the oldest of an account's links gives way to a new one.
    uint64_t signedInAs = 0;
    /// Set once the link is to be dropped, so that nothing more is queued for it.
    bool isDropped = false;
    LinkQueue queue;
    TalkerPace pace;
    LinkHeartbeat heartbeat;
};

/// A connection to the chat's port, from its accept until it closes. It asks for the channel list or upgrades; then
/// the socket is the link's.
struct Link {
    QPointer<QTcpSocket> connection;
    QPointer<QWebSocket> socket;
    /// To upgrade, or once upgraded to sign in.
    Clock::time_point deadline;
    /// Until then it has not had its chance to ask for what it came for, and is not closed for a newcomer.
    Clock::time_point heardFrom;
};

using Links = std::list<Link>;

struct Line {
    std::string sender;
    std::string text;
};

struct Channel {
    std::string name;
    std::vector<Member*> members; ///< In the order they joined.
    std::deque<Line> history;
    /// The whole history as it is sent, made once for all who join until the next line; empty until one joins.
    std::vector<SharedFrame> historyFrames;
};

std::string Frame(const Json& json) {
    return json.Dump();
}

Json MessagesFrame(const std::string& channel, const std::vector<const Line*>& lines) {
    Json senders = Json::Array();
    Json messages = Json::Array();
    for (const Line* line : lines) {
        senders.Add(line->sender);
        messages.Add(line->text);
    }
    return Json::Object(
        {{"op", "messages"}, {"channel", channel}, {"senders", std::move(senders)}, {"messages", std::move(messages)}});
}

/// Only a player's own line in the game's form, type 0 and his own nickname, and not too long.
bool IsOwnPlayerLine(std::string_view text, const std::string& nickname) {
    if (text.size() > ChatServer::kMaxMessageBytes) {
        return false;
    }
    const std::optional<Json> line = Json::TryParse(text);
    if (!line || !line->IsObject()) {
        return false;
    }
    const Json* type = line->Find("a");
    const Json* sender = line->Find("n");
    return type && type->IsInteger() && type->AsLong() == 0 && sender && sender->IsString() &&
           sender->AsString() == nickname;
}

} // namespace

/// Everything below runs on the chat's thread, but for the constructor's start and the destructor's end.
struct ChatServer::Parts {
    explicit Parts(ChatServerOptions options) : options(std::move(options)) {}

    void Start(std::promise<int>& ready) {
        http = std::make_unique<QTcpServer>();
        sockets = std::make_unique<QWebSocketServer>(QStringLiteral("varnok-chat"), QWebSocketServer::NonSecureMode);
        QObject::connect(sockets.get(), &QWebSocketServer::newConnection, [this] {
            while (QWebSocket* socket = sockets->nextPendingConnection()) {
                Accept(socket);
            }
        });
        // Qt accepts for as long as connections wait, and stops only once this many wait to be taken. Leaving the rest
        // for the loop's next turn after a handful in a row lets what the links sent, and the sockets to delete, come
        // between.
        http->setMaxPendingConnections(kAdmittedInARow);
        QObject::connect(http.get(), &QTcpServer::newConnection, [this] { AdmitPending(); });
        // Out of descriptors, Qt stops accepting for good; others close soon, and it tries again.
        QObject::connect(http.get(), &QTcpServer::acceptError, http.get(), [this] {
            QTimer::singleShot(kAcceptAgainMs, http.get(), [this] { http->resumeAccepting(); });
        });
        // Listened on as the server's own port is, so that both say alike why they cannot be had.
        try {
            const int listening = ListenOn(options.host, options.port, kListenBacklog, Listener::Chat);
            if (!http->setSocketDescriptor(listening)) {
                ::close(listening);
                throw std::runtime_error("The chat cannot take its socket: " + http->errorString().toStdString());
            }
        } catch (const std::exception&) {
            ready.set_exception(std::current_exception());
            return;
        }
        for (int i = 0; i < kFirstChannels; ++i) {
            AddChannel();
        }
        deadlines = std::make_unique<QTimer>();
        deadlines->setSingleShot(true);
        deadlines->setTimerType(Qt::PreciseTimer);
        QObject::connect(deadlines.get(), &QTimer::timeout, [this] { CloseLate(); });
        room = std::make_unique<QTimer>();
        room->setSingleShot(true);
        room->setTimerType(Qt::PreciseTimer);
        QObject::connect(room.get(), &QTimer::timeout, [this] { ResumeAdmitting(); });
        poll = std::make_unique<QTimer>();
        QObject::connect(poll.get(), &QTimer::timeout, [this] {
            PollBars();
            PollAnnouncement();
            CloseFull();
            KeepWithinBudget();
            GiveBackMemory();
        });
        poll->start(kAnnouncementPollMs);
        heartbeats = std::make_unique<QTimer>();
        QObject::connect(heartbeats.get(), &QTimer::timeout, [this] { KeepHeartbeats(); });
        heartbeats->start(std::min({options.limits.pingAfter / 2, options.limits.unanswered / 2, kHeartbeatsAtMost}));
        ready.set_value(http->serverPort());
    }

    void Stop() {
        poll.reset();
        heartbeats.reset();
        deadlines.reset();
        room.reset();
        for (auto& [socket, member] : members) {
            socket->disconnect();
            ResetOnClose(member.connection);
            socket->abort();
            delete socket;
        }
        members.clear();
        channels.clear();
        // The connections' handlers hold their links, and go with the servers.
        sockets.reset();
        http.reset();
        silent.clear();
        upgrading.clear();
        signedIn.clear();
    }

    // The connections to the chat's port, counted from their accept, and their deadlines. A connection costs the same
    // however many came and went before it: its deadline is a time in its link, and one timer, set for the nearest,
    // closes those that are past theirs.

    void AdmitPending() {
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

    enum class Room {
        Free,
        /// Not yet: each link that has not signed in is within its chance, has sent what is still to be read, or is
        /// being upgraded.
        Later,
        /// Every link has signed in.
        None,
    };

    /// Room for one more link, made by closing one that has had its chance and not taken it when none is left. One
    /// that has asked for nothing goes first, so that sockets that only connect, however fast they come back, cannot
    /// close a player on his way in.
    Room MakeRoom() {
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

    /// Whether the system holds nothing that the link sent and the chat has not read yet.
    static bool HasNothingUnread(const Link& link) {
        if (!link.connection) {
            return true;
        }
        char byte = 0;
        return ::recv(static_cast<int>(link.connection->socketDescriptor()), &byte, 1, MSG_PEEK | MSG_DONTWAIT) <= 0;
    }

    /// Newcomers wait in the system's queue until a link may give way or leaves.
    void WaitForRoom() {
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

    void ResumeAdmitting() {
        if (!isWaitingForRoom) {
            return;
        }
        isWaitingForRoom = false;
        http->resumeAccepting();
        AdmitPending();
    }

    void Admit(QTcpSocket* connection) {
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

    /// A link that has not signed in; it stops counting at once, though its socket may close only later.
    void Close(Links& links, Links::iterator link) {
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

    /// A link has left: a newcomer who waits for room can come in.
    void LetWaitingIn() {
        if (isWaitingForRoom && room) {
            room->start(0);
        }
    }

    void KeepDeadline(Clock::time_point deadline) {
        if (deadlines->isActive() && deadline >= nextDeadline) {
            return;
        }
        nextDeadline = deadline;
        deadlines->start(std::max(std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()),
                                  std::chrono::milliseconds(0)));
    }

    void CloseLate() {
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

    void ReadRequest(Links::iterator link) {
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

    /// Every channel, empty ones too, in the order they were opened; the last always has room.
    Json ChannelList() const {
        Json list = Json::Array();
        for (const Channel& channel : channels) {
            list.Add(
                Json::Object({{"name", channel.name}, {"user_count", static_cast<int64_t>(channel.members.size())}}));
        }
        return Json::Object({{"region", "ASIA"},
                             {"app_version", ""},
                             {"server_time", std::to_string(std::chrono::duration_cast<std::chrono::seconds>(
                                                                std::chrono::system_clock::now().time_since_epoch())
                                                                .count())},
                             {"channel_list", std::move(list)}});
    }

    void AddChannel() {
        channels.push_back({std::string(kChannelPrefix) + std::to_string(channels.size() + 1), {}, {}});
    }

    void KeepRoom() {
        const bool hasRoom = std::ranges::any_of(
            channels, [](const Channel& channel) { return channel.members.size() < kChannelCapacity; });
        if (!hasRoom) {
            AddChannel();
        }
    }

    // The players' links.

    void Accept(QWebSocket* socket) {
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
                                           .pace = TalkerPace(options.limits.postBurst, options.limits.postEvery),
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

    void Drop(QWebSocket* socket) {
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

    SharedFrame MakeFrame(const Json& json) {
        return std::make_shared<const ChatFrame>(QString::fromStdString(Frame(json)), memory);
    }

    /// What the link cannot be sent now waits for it; once its queue is full, what comes is dropped.
    void Send(Member& member, const SharedFrame& frame) {
        if (!member.isDropped) {
            member.queue.Send(*member.socket, frame, Clock::now());
        }
    }

    void Send(Member& member, const Json& json) { Send(member, MakeFrame(json)); }

    /// Tells the link why it closes, later, since a caller may be walking a channel's members; what waits for it goes
    /// at once. A client that does not answer the close, or reads nothing, is not waited for.
    void CloseLink(Member& member, const LinkClose& why) {
        if (member.isDropped) {
            return;
        }
        member.isDropped = true;
        member.queue.Clear();
        QWebSocket* const socket = member.socket;
        QTimer::singleShot(0, socket, [socket, why] {
            socket->close(static_cast<QWebSocketProtocol::CloseCode>(why.code),
                          QString::fromUtf8(why.reason.data(), static_cast<qsizetype>(why.reason.size())));
        });
        // The timer goes with the socket, so that closes in bulk leave none behind.
        auto* const grace = new QTimer(socket);
        grace->setSingleShot(true);
        QObject::connect(grace, &QTimer::timeout, socket, [socket, connection = member.connection] {
            ResetOnClose(connection);
            socket->abort();
        });
        grace->start(kClosingGraceMs);
    }

    /// A socket closed with frames unsent would otherwise stay in the system, with them, for as long as a client that
    /// never reads keeps its window shut: the system resets it at once, and lets its memory go.
    static void ResetOnClose(const QPointer<QTcpSocket>& connection) {
        if (connection) {
            const linger now{.l_onoff = 1, .l_linger = 0};
            ::setsockopt(static_cast<int>(connection->socketDescriptor()), SOL_SOCKET, SO_LINGER, &now, sizeof now);
        }
    }

    /// Closes the links that have had frames waiting, of which their system has taken none for the deadline: they do
    /// not read. One that took some since is kept however full its queue, and what comes for it while it is full is
    /// dropped, as for a player who is away.
    void CloseFull() {
        const Clock::time_point now = Clock::now();
        for (auto& [socket, member] : members) {
            if (!member.isDropped && !member.queue.IsEmpty() &&
                member.queue.MovedAt() + options.limits.fullQueue <= now) {
                CloseLink(member, link_close::kNotReading);
            }
        }
    }

    /// Pings the links that have been quiet, and closes those that have answered nothing for too long.
    void KeepHeartbeats() {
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

    /// While the queues together hold more than their budget, closes the links that have taken nothing for longest,
    /// each frame being counted once however many links it waits for. A link whose system took some of its frames
    /// within kStalled reads, and is never closed so.
    void KeepWithinBudget() {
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
        std::ranges::sort(stalled, {}, [](const Member* member) { return member->queue.MovedAt(); });
        for (auto member = stalled.begin(); member != stalled.end() && memory.held > options.limits.maxQueuedTotal;
             ++member) {
            CloseLink(**member, link_close::kOverBudget);
        }
    }

    /// Gives the system back what the frames and links that have gone held, once enough have, at most once a poll.
    void GiveBackMemory() {
        if (memory.released >= kTrimAfterBytes) {
            memory.released = 0;
            ::malloc_trim(0);
        }
    }

    void Read(QWebSocket* socket, const std::string& text) {
        // Frames that were already read when the link dropped still arrive after its member has gone.
        const auto found = members.find(socket);
        if (found == members.end()) {
            return;
        }
        Member& member = found->second;
        member.heartbeat.Heard(Clock::now());
        const std::optional<Json> frame = Json::TryParse(text);
        if (member.isDropped || !frame || !frame->IsObject()) {
            return;
        }
        const std::string op = SafeGetString(*frame, "op");
        if (member.nickname.empty()) {
            if (op == "auth") {
                Authenticate(member, *frame);
            }
            return;
        }
        // Every operation is answered once it is done, so that a client can tell when the server has caught up.
        const Json done = Json::Object({{"op", "done"}});
        if (op == "subscribe") {
            Subscribe(member, SafeGetString(*frame, "channel"), SafeGetInt(*frame, "history", -1));
        } else if (op == "unsubscribe") {
            if (const Json* names = frame->Find("channels"); names && names->IsArray()) {
                for (const Json& name : names->Elements()) {
                    if (name.IsString()) {
                        Unsubscribe(member, name.AsString());
                    }
                }
            }
        } else if (op == "publish") {
            if (AdmitPost(member, SafeGetString(*frame, "channel"))) {
                Publish(member, SafeGetString(*frame, "channel"), SafeGetString(*frame, "text"));
            }
        } else if (op == "private") {
            if (AdmitPost(member, "")) {
                SendPrivate(member, SafeGetString(*frame, "to"), SafeGetString(*frame, "text"));
            }
        }
        Send(member, done);
        KeepWithinBudget();
    }

    void Authenticate(Member& member, const Json& frame) {
        const std::string user = SafeGetString(frame, "user");
        const Json* usn = frame.Find("usn");
        std::optional<std::string> owner;
        try {
            owner = usn && usn->IsInteger() && options.findSessionNickname
                        ? options.findSessionNickname(usn->AsLong(), SafeGetString(frame, "key"))
                        : std::nullopt;
        } catch (const std::exception& error) {
            // A busy or failing store is no verdict on the player: he is let go, to come back, not refused.
            LogWarning(fmt::format("The chat could not check a sign-in: {}", error.what()));
            CloseLink(member, link_close::kCannotCheck);
            return;
        }
        if (user.empty() || owner != user) {
            Refuse(member, link_close::kRefused);
            return;
        }
        member.nickname = user;
        member.usn = usn->AsLong();
        member.signedInAs = ++signIns;
        KeepAccountsLinks(member);
        const auto link =
            std::ranges::find_if(upgrading, [&member](const Link& link) { return link.socket == member.socket; });
        if (link != upgrading.end()) {
            signedIn.splice(signedIn.end(), upgrading, link);
        }
        if (options.signedIn) {
            options.signedIn(member.usn, user);
        }
        Send(member, Json::Object({{"op", "welcome"}, {"user", user}}));
    }

    /// Past kLinksPerAccount links of one account, the oldest gives way to the newest: a device that comes back may
    /// find its last link still open.
    void KeepAccountsLinks(const Member& newest) {
        std::vector<Member*> others;
        for (auto& [socket, member] : members) {
            if (&member != &newest && !member.isDropped && !member.nickname.empty() && member.usn == newest.usn) {
                others.push_back(&member);
            }
        }
        std::ranges::sort(others, {}, &Member::signedInAs);
        for (size_t i = 0; i + kLinksPerAccount <= others.size(); ++i) {
            CloseLink(*others[i], link_close::kNewerLink);
        }
    }

    /// He hears and says nothing more on this link.
    void Refuse(Member& member, const LinkClose& why) {
        Send(member, Json::Object({{"op", "refused"}}));
        LeaveEveryChannel(member);
        CloseLink(member, why);
    }

    /// Whether a post now is within the link's pace. One past it is refused with a notice that tells how long to
    /// wait, and the link that keeps on past many is closed for its flood.
    bool AdmitPost(Member& member, const std::string& channel) {
        const Clock::time_point now = Clock::now();
        if (member.pace.Admit(now)) {
            return true;
        }
        if (member.pace.RefusedInARow() >= kRefusalsBeforeFlood) {
            CloseLink(member, link_close::kFlood);
            return false;
        }
        Send(member, Json::Object({{"op", "slowDown"},
                                   {"channel", channel},
                                   {"waitMs", static_cast<int64_t>(member.pace.Wait(now).count())}}));
        return false;
    }

    void LeaveEveryChannel(Member& member) {
        for (Channel& channel : channels) {
            std::erase(channel.members, &member);
        }
    }

    Channel* Find(const std::string& name) {
        const auto found = std::ranges::find(channels, name, &Channel::name);
        return found == channels.end() ? nullptr : &*found;
    }

    void Subscribe(Member& member, const std::string& name, int history) {
        Channel* channel = Find(name);
        const bool isMember = channel && std::ranges::find(channel->members, &member) != channel->members.end();
        const bool joins = channel && !isMember && channel->members.size() < kChannelCapacity;
        if (joins) {
            channel->members.push_back(&member);
            KeepRoom();
        }
        Send(member, Json::Object({{"op", "subscribed"}, {"channel", name}, {"joined", joins || isMember}}));
        if (!joins) {
            return;
        }
        const size_t count =
            history < 0 ? channel->history.size() : std::min(channel->history.size(), static_cast<size_t>(history));
        if (count < channel->history.size()) {
            for (const SharedFrame& frame : HistoryFrames(*channel, count)) {
                Send(member, frame);
            }
            return;
        }
        if (channel->historyFrames.empty()) {
            channel->historyFrames = HistoryFrames(*channel, count);
        }
        for (const SharedFrame& frame : channel->historyFrames) {
            Send(member, frame);
        }
    }

    /// The channel's last `count` lines, as the frames that carry them.
    std::vector<SharedFrame> HistoryFrames(const Channel& channel, size_t count) {
        std::vector<SharedFrame> frames;
        for (size_t start = channel.history.size() - count; start < channel.history.size();
             start += kHistoryLinesAFrame) {
            std::vector<const Line*> lines;
            for (size_t i = start; i < std::min(start + kHistoryLinesAFrame, channel.history.size()); ++i) {
                lines.push_back(&channel.history[i]);
            }
            frames.push_back(MakeFrame(MessagesFrame(channel.name, lines)));
        }
        return frames;
    }

    void Unsubscribe(Member& member, const std::string& name) {
        if (Channel* channel = Find(name)) {
            std::erase(channel->members, &member);
        }
        Send(member, Json::Object({{"op", "unsubscribed"}, {"channel", name}}));
    }

    void Publish(const Member& member, const std::string& name, const std::string& text) {
        Channel* channel = Find(name);
        if (!channel || !IsOwnPlayerLine(text, member.nickname) ||
            std::ranges::find(channel->members, &member) == channel->members.end()) {
            return;
        }
        Deliver(*channel, {member.nickname, text});
    }

    void Deliver(Channel& channel, Line line) {
        channel.history.push_back(std::move(line));
        if (channel.history.size() > kHistoryLines) {
            channel.history.pop_front();
        }
        channel.historyFrames.clear();
        const SharedFrame frame = MakeFrame(MessagesFrame(channel.name, {&channel.history.back()}));
        for (Member* member : channel.members) {
            Send(*member, frame);
        }
    }

    /// Only to signed-in links, and only what a channel would pass on.
    void SendPrivate(const Member& member, const std::string& to, const std::string& text) {
        if (to.empty() || !IsOwnPlayerLine(text, member.nickname)) {
            return;
        }
        // Made once for all of his links.
        SharedFrame frame;
        for (auto& [socket, other] : members) {
            if (other.nickname == to) {
                if (!frame) {
                    frame = MakeFrame(Json::Object({{"op", "private"}, {"from", member.nickname}, {"text", text}}));
                }
                Send(other, frame);
            }
        }
    }

    /// Closes the links of players barred since they signed in.
    void PollBars() {
        if (!options.findBarred) {
            return;
        }
        std::vector<int64_t> usns;
        for (const auto& [socket, member] : members) {
            if (!member.nickname.empty() && !member.isDropped) {
                usns.push_back(member.usn);
            }
        }
        std::ranges::sort(usns);
        usns.erase(std::ranges::unique(usns).begin(), usns.end());
        if (usns.empty()) {
            return;
        }
        std::vector<int64_t> barred;
        try {
            barred = options.findBarred(usns);
        } catch (const std::exception& error) {
            // The next poll asks again.
            LogWarning(fmt::format("The chat could not check the bars: {}", error.what()));
            return;
        }
        std::vector<Member*> refused;
        for (auto& [socket, member] : members) {
            if (!member.nickname.empty() && !member.isDropped &&
                std::ranges::find(barred, member.usn) != barred.end()) {
                refused.push_back(&member);
            }
        }
        // Apart from the walk above, since a closing link may leave the members at once.
        for (Member* member : refused) {
            Refuse(*member, link_close::kBarred);
        }
    }

    void PollAnnouncement() {
        if (!options.takeAnnouncements) {
            return;
        }
        std::vector<std::string> texts;
        try {
            texts = options.takeAnnouncements();
        } catch (const std::exception& error) {
            // They stay in the store, and the next poll sends them.
            LogWarning(fmt::format("The chat could not read the announcements: {}", error.what()));
            return;
        }
        for (const std::string& text : texts) {
            AnnounceNow(text);
        }
    }

    void AnnounceNow(const std::string& text) {
        const std::string line = AnnouncementLine(text);
        for (Channel& channel : channels) {
            Deliver(channel, {std::string(kAnnouncer), line});
        }
    }

    ChatServerOptions options;
    QThread thread;
    std::unique_ptr<QObject> anchor;
    std::unique_ptr<QTcpServer> http;
    std::unique_ptr<QWebSocketServer> sockets;
    std::unique_ptr<QTimer> poll;
    std::unique_ptr<QTimer> heartbeats;
    std::unique_ptr<QTimer> deadlines;
    /// Takes newcomers in again once a link may give way to them.
    std::unique_ptr<QTimer> room;
    int admittedInARow = 0;
    bool isYielding = false;
    bool isWaitingForRoom = false;
    Clock::time_point nextDeadline;
    /// Before the members and the channels, whose frames count against it.
    QueueMemory memory;
    uint64_t signIns = 0;
    std::map<QWebSocket*, Member> members;
    // Each in the order it was reached.
    Links silent;    ///< Accepted, and have asked for nothing yet.
    Links upgrading; ///< Have asked to upgrade, and not signed in yet.
    Links signedIn;
    std::list<Channel> channels; ///< A list, so that members keep their address as channels are added.
    int port = 0;
};

ChatServer::ChatServer(ChatServerOptions options) : parts(std::make_unique<Parts>(std::move(options))) {
    if (!QCoreApplication::instance()) {
        // Never destroyed: Qt cannot be started twice in one process. A game starts its own first.
        static std::string name = "varnok-server";
        static std::array<char*, 2> arguments{name.data(), nullptr};
        static int count = 1;
        new QCoreApplication(count, arguments.data());
    }
    parts->thread.start();
    parts->anchor = std::make_unique<QObject>();
    parts->anchor->moveToThread(&parts->thread);
    std::promise<int> ready;
    QMetaObject::invokeMethod(
        parts->anchor.get(), [this, &ready] { parts->Start(ready); }, Qt::QueuedConnection);
    try {
        parts->port = ready.get_future().get();
    } catch (...) {
        QMetaObject::invokeMethod(
            parts->anchor.get(), [this] { parts->Stop(); }, Qt::BlockingQueuedConnection);
        parts->thread.quit();
        parts->thread.wait();
        throw;
    }
}

ChatServer::~ChatServer() {
    QMetaObject::invokeMethod(
        parts->anchor.get(), [this] { parts->Stop(); }, Qt::BlockingQueuedConnection);
    parts->thread.quit();
    parts->thread.wait();
    parts->anchor.reset();
}

int ChatServer::Port() const {
    return parts->port;
}

void ChatServer::Announce(std::string text) {
    QMetaObject::invokeMethod(
        parts->anchor.get(), [this, text = std::move(text)] { parts->AnnounceNow(text); }, Qt::QueuedConnection);
}

std::string ChatServer::AnnouncementLine(std::string_view text) {
    return Json::Object({{"a", -999},
                         {"msg", std::string(text)},
                         {"m", ""},
                         {"c", 100},
                         {"l", 0},
                         {"r", -999},
                         {"n", std::string(kAnnouncer)},
                         {"t", 0}})
        .Dump();
}

} // namespace varnok::server

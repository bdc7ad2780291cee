#include "server/chat/ChatServer.h"

#include <array>
#include <future>
#include <stdexcept>

#include <QCoreApplication>
#include <fmt/format.h>
#include <malloc.h>
#include <unistd.h>

#include "base/JsonValueExtention.h"
#include "base/Log.h"
#include "server/Listening.h"
#include "server/chat/ChatServerParts.h"

namespace varnok::server {
namespace {

constexpr int kAnnouncementPollMs = 1000;
constexpr int kListenBacklog = 4096;
constexpr int kAcceptAgainMs = 100;

/// Frames let go, past which the chat gives their memory back to the system at its next poll. Without it the allocator
/// keeps what a flood took, as if it were still there.
constexpr size_t kTrimAfterBytes = 1024 * 1024;

/// How often the links' heartbeats are looked at, at most; shorter when the pings are.
constexpr std::chrono::milliseconds kHeartbeatsAtMost{1000};

} // namespace

void ChatServer::Parts::Start(std::promise<int>& ready) {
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
    QObject::connect(http.get(), &QTcpServer::acceptError, http.get(),
                     [this] { QTimer::singleShot(kAcceptAgainMs, http.get(), [this] { http->resumeAccepting(); }); });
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
        ForgetRestedPaces();
        GiveBackMemory();
    });
    poll->start(kAnnouncementPollMs);
    heartbeats = std::make_unique<QTimer>();
    QObject::connect(heartbeats.get(), &QTimer::timeout, [this] { KeepHeartbeats(); });
    heartbeats->start(std::min({options.limits.pingAfter / 2, options.limits.unanswered / 2, kHeartbeatsAtMost}));
    ready.set_value(http->serverPort());
}

void ChatServer::Parts::Stop() {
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

void ChatServer::Parts::GiveBackMemory() {
    if (memory.released >= kTrimAfterBytes) {
        memory.released = 0;
        ::malloc_trim(0);
    }
}

void ChatServer::Parts::Read(QWebSocket* socket, const std::string& text) {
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

void ChatServer::Parts::Authenticate(Member& member, const Json& frame) {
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

void ChatServer::Parts::PollBars() {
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
        if (!member.nickname.empty() && !member.isDropped && std::ranges::find(barred, member.usn) != barred.end()) {
            refused.push_back(&member);
        }
    }
    // Apart from the walk above, since a closing link may leave the members at once.
    for (Member* member : refused) {
        Refuse(*member, link_close::kBarred);
    }
}

void ChatServer::Parts::PollAnnouncement() {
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

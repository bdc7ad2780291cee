/*
 * Carries chat frames, as JSON text, between the main thread and a WebSocket that lives on a
 * worker thread. Calls on the client post work to that thread's event loop; what the socket sees
 * comes back through a mutex-guarded inbox, which Service empties and hands to the listener on the
 * caller's thread. Connect numbers each link, and events bearing an older number are dropped.
 * Connect must be followed by a welcome frame, delivered by Service, before anything else can be
 * sent. Answers are counted as they arrive so that WaitForPending can compare them with the number
 * asked for.
 */
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>

#include <QCoreApplication>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslError>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <QWebSocket>
#include <fmt/format.h>

#include "base/Json.h"
#include "base/JsonValueExtention.h"
#include "engine/chat/ChatClient.h"
#include "engine/services/TrustedCertificates.h"

namespace varnok {
namespace {

// The port named in a certificate report when the address gives none.
constexpr int kSecurePort = 443;

/// What the worker saw, kept until the main thread's next Service.
struct LinkEvent {
    enum class Kind { Opened, Closed, Frame } kind;
    // Filled for Frame only.
    std::string text;
    // Meaningful for Closed only; the other kinds leave it at None.
    ChatDisconnectCause cause = ChatDisconnectCause::None;
    /// Which of the links made by one client saw it.
    int link = 0;
};

/// Owns the socket, and lives on the worker's thread. Frames are sent in the order they were queued.
class LinkWorker {
public:
    // The callback runs on the worker's thread, so whatever it touches needs its own locking.
    explicit LinkWorker(std::function<void(LinkEvent)> report) : report(std::move(report)) {}

    void Open(int newLink, const QString& address, const std::string& hello) {
        link = newLink;
        // Made here rather than in the constructor because a Qt object belongs to the thread that
        // creates it, and this runs on the worker's.
        socket = std::make_unique<QWebSocket>();
        isOpen = false;
        QObject::connect(socket.get(), &QWebSocket::connected, [this, hello] {
            // Until this is set Send drops its frames, so the hello is the first thing the server
            // reads on a link.
            isOpen = true;
            socket->sendTextMessage(QString::fromStdString(hello));
            report({LinkEvent::Kind::Opened, {}, {}, link});
        });
        QObject::connect(socket.get(), &QWebSocket::textMessageReceived, [this](const QString& text) {
            report({LinkEvent::Kind::Frame, text.toStdString(), {}, link});
        });
        QObject::connect(socket.get(), &QWebSocket::disconnected, [this] { Closed(); });
        QObject::connect(socket.get(), &QWebSocket::sslErrors,
                         [url = QUrl(address)](const QList<QSslError>& errors) { ReportUntrusted(url, errors); });
        // Has to come before open, since the handshake uses the configuration the socket has at
        // that moment.
        TrustAddedCertificates(*socket);
        socket->open(QUrl(address));
    }

    void Send(const std::string& frame) {
        if (socket && isOpen) {
            socket->sendTextMessage(QString::fromStdString(frame));
        }
    }

    void Close() {
        if (socket) {
            // Cuts the signal connections first, so closing does not run Closed and no Closed
            // event is reported for an end the client itself asked for.
            socket->disconnect();
            socket->close();
            socket.reset();
        }
    }

private:
    /// Qt's own list of the system's authorities, and those added: a list given to Qt is the whole of what it trusts.
    static void TrustAddedCertificates(QWebSocket& socket) {
        const std::string added = AddedCertificates();
        // With nothing added the socket keeps Qt's default configuration.
        if (added.empty()) {
            return;
        }
        QSslConfiguration tls = socket.sslConfiguration();
        tls.setCaCertificates(QSslConfiguration::systemCaCertificates() +
                              QSslCertificate::fromData(QByteArray::fromStdString(added), QSsl::Pem));
        socket.setSslConfiguration(tls);
    }

    /// Says on the terminal whose certificate it was. The address holds no secret, but only its host is named.
    static void ReportUntrusted(const QUrl& url, const QList<QSslError>& errors) {
        // Guards the call to first below. The errors are only reported: nothing here tells Qt to
        // ignore them, so the handshake still fails.
        if (errors.isEmpty()) {
            return;
        }
        const QSslError& first = errors.first();
        const QSslCertificate certificate = first.certificate();
        // Written as the HTTP link writes them.
        const auto commonName = [](const QStringList& names) { return names.join(", ").toStdString(); };
        // Stays empty when the error carries no certificate to describe.
        const std::string subjectAndIssuer =
            certificate.isNull() ? std::string()
                                 : fmt::format("subject CN = {}, issuer CN = {}",
                                               commonName(certificate.subjectInfo(QSslCertificate::CommonName)),
                                               commonName(certificate.issuerInfo(QSslCertificate::CommonName)));
        const std::string host = url.host().toStdString();
        // An IPv6 host holds colons of its own, so "::1" on port 443 is written "[::1]:443".
        const std::string bracketed = host.find(':') == std::string::npos ? host : "[" + host + "]";
        ReportUntrustedCertificate(fmt::format("{}:{}", bracketed, url.port(kSecurePort)),
                                   first.errorString().toStdString(), subjectAndIssuer);
    }

    void Closed() {
        // A link that ends before it ever opened counts as unreachable; one that had opened was
        // ended from the other side.
        const ChatDisconnectCause cause =
            isOpen ? ChatDisconnectCause::DisconnectByServer : ChatDisconnectCause::ExceptionOnConnect;
        isOpen = false;
        // This runs inside the socket's own signal, so deleting it at once would pull the object
        // from under Qt. Ownership is given up and the event loop deletes it later.
        socket.release()->deleteLater();
        report({LinkEvent::Kind::Closed, {}, cause, link});
    }

    std::function<void(LinkEvent)> report;
    std::unique_ptr<QWebSocket> socket;
    // Touched on the worker's thread only, like the socket; the main thread goes by canChat
    // instead.
    bool isOpen = false;
    int link = 0;
};

/// Runs an event loop for the worker. Qt objects need a QCoreApplication in the process, which the game has.
class WorkerThread : public QThread {
public:
    void run() override { exec(); }
};

// Except for the inbox, its counters and the worker, the members belong to the main thread and are
// used without a lock.
class WebSocketChatClient final : public ChatClient {
public:
    WebSocketChatClient(IChatClientListener& listener, ChatConnectionProtocol protocol)
        : listener(listener), protocol(protocol) {
        thread.start();
        // Has no behaviour of its own: it gives OnWorker an object that lives on the worker's
        // thread, which decides where posted work runs.
        anchor = std::make_unique<QObject>();
        anchor->moveToThread(&thread);
        worker = std::make_unique<LinkWorker>([this](LinkEvent event) {
            // Runs on the worker's thread. Counting and queuing happen under one lock, so a waiter
            // that sees the count also finds the frame in the inbox.
            const std::scoped_lock lock(inboxMutex);
            if (event.kind == LinkEvent::Kind::Closed) {
                closedLink = event.link;
            } else if (event.kind == LinkEvent::Kind::Frame && IsAnswer(event.text)) {
                ++answered[event.link];
            }
            inbox.push_back(std::move(event));
            arrival.notify_all();
        });
    }

    ~WebSocketChatClient() override {
        // Posted work runs in order, so the socket is closed before the loop quits. The raw
        // pointer stays valid because the worker is destroyed only after the wait.
        OnWorker([worker = worker.get()] { worker->Close(); });
        OnWorker([] { QThread::currentThread()->quit(); });
        thread.wait();
        // The socket and anchor were made or moved to the worker's thread, which has ended; deleting them here is safe.
        worker.reset();
        anchor.reset();
    }

    void SetServerAddress(std::string newAddress) override { address = std::move(newAddress); }
    void SetChatRegion(std::string region) override { chatRegion = std::move(region); }
    void SetUseBackgroundWorkerForSending(bool /*isOn*/) override {}

    bool Connect(std::string newAppId, std::string newAppVersion, ChatAuthenticationValues authentication) override {
        if (address.empty() || state == ChatState::Connecting || state == ChatState::ConnectedToFrontEnd) {
            return false;
        }
        appId = std::move(newAppId);
        appVersion = std::move(newAppVersion);
        userId = authentication.userId;
        // Stays false until the welcome is delivered, even once the socket is open.
        canChat = false;
        cause = ChatDisconnectCause::None;
        const std::string hello = Json::Object({{"op", "auth"},
                                                {"appId", appId},
                                                {"appVersion", appVersion},
                                                {"region", chatRegion},
                                                {"transport", protocol == ChatConnectionProtocol::Udp ? "udp" : "ws"},
                                                {"user", authentication.userId},
                                                {"usn", authentication.usn},
                                                {"key", authentication.sessionKey}})
                                      .Dump();
        ChangeState(ChatState::Connecting);
        // The first link is 1, so the initial closedLink of 0 matches none.
        ++link;
        // The hello itself is owed one answer, a welcome or a refusal.
        expected = 1;
        OnWorker([worker = worker.get(), newLink = link, target = QString::fromStdString(address), hello] {
            worker->Open(newLink, target, hello);
        });
        return true;
    }

    void Service() override {
        std::deque<LinkEvent> arrived;
        {
            const std::scoped_lock lock(inboxMutex);
            // Taken out in one swap so that the listener is called without the lock and may call
            // back into the client. Events that arrive meanwhile wait for the next Service.
            arrived.swap(inbox);
        }
        for (LinkEvent& event : arrived) {
            Deliver(event);
        }
    }

    void Disconnect(ChatDisconnectCause newCause) override {
        if (state == ChatState::Disconnected || state == ChatState::Uninitialized) {
            return;
        }
        // The worker reports nothing for this close, so Ended is called here directly and the
        // listener hears of it before Disconnect returns. Frames still in the inbox are then
        // dropped by Deliver, as the state is no longer a live one.
        OnWorker([worker = worker.get()] { worker->Close(); });
        Ended(newCause);
    }

    ChatState State() const override { return state; }
    ChatDisconnectCause DisconnectedCause() const override { return cause; }
    bool CanChat() const override { return canChat; }
    const std::string& AppId() const override { return appId; }
    const std::string& AppVersion() const override { return appVersion; }
    const std::string& ChatRegion() const override { return chatRegion; }

    // Neither lastMessageId nor the webhook flags of the two calls below go into a frame, so their
    // values have no effect.
    bool Subscribe(const std::string& channelName, int /*lastMessageId*/, int messagesFromHistory,
                   const ChatChannelCreationOptions& options) override {
        return Send(Json::Object({{"op", "subscribe"},
                                  {"channel", channelName},
                                  {"history", messagesFromHistory},
                                  {"publishSubscribers", options.publishSubscribers},
                                  {"maxSubscribers", options.maxSubscribers}}));
    }

    bool Unsubscribe(const std::vector<std::string>& channelNames) override {
        Json channels = Json::Array();
        for (const std::string& name : channelNames) {
            channels.Add(name);
        }
        return Send(Json::Object({{"op", "unsubscribe"}, {"channels", std::move(channels)}}));
    }

    bool PublishMessage(const std::string& channelName, const std::string& message, bool /*webhook*/) override {
        return Send(Json::Object({{"op", "publish"}, {"channel", channelName}, {"text", message}}));
    }

    bool SendPrivateMessage(const std::string& target, const std::string& message, bool /*webhook*/) override {
        return Send(Json::Object({{"op", "private"}, {"to", target}, {"text", message}}));
    }

    void WaitForPending(std::chrono::milliseconds limit) override {
        if (state != ChatState::Connecting && state != ChatState::ConnectedToFrontEnd) {
            return;
        }
        std::unique_lock lock(inboxMutex);
        // Waits for arrival, not delivery: the caller still needs Service to hear the answers.
        // After Connect and two accepted sends expected is 3, so a welcome and two "done" frames
        // end the wait. Closing the link or reaching the limit ends it too.
        arrival.wait_for(lock, limit, [this] { return closedLink == link || answered[link] >= expected; });
    }

private:
    template <class Work>
    void OnWorker(Work work) {
        // Queued even if called from the worker's own thread, which keeps all work in the order it
        // was posted.
        QMetaObject::invokeMethod(anchor.get(), std::move(work), Qt::QueuedConnection);
    }

    bool Send(const Json& frame) {
        // A refused call queues nothing and leaves expected alone, otherwise WaitForPending would
        // wait for an answer that cannot come.
        if (!canChat) {
            return false;
        }
        ++expected;
        // The frame is turned into text here, so the worker gets its own string and shares no Json
        // with the main thread.
        OnWorker([worker = worker.get(), text = frame.Dump()] { worker->Send(text); });
        return true;
    }

    void ChangeState(ChatState newState) {
        state = newState;
        listener.OnChatStateChange(newState);
    }

    void Ended(ChatDisconnectCause newCause) {
        // Flags and cause are set before the listener is told, so its callbacks already see the
        // ended link.
        canChat = false;
        cause = newCause;
        ChangeState(ChatState::Disconnected);
        listener.OnDisconnected();
    }

    void Deliver(const LinkEvent& event) {
        // Whatever was still on its way from a link that has been let go is dropped.
        if (event.link != link || (state != ChatState::Connecting && state != ChatState::ConnectedToFrontEnd)) {
            return;
        }
        switch (event.kind) {
        case LinkEvent::Kind::Opened:
            listener.DebugReturn("chat link open, waiting for the server to accept the session");
            return;
        case LinkEvent::Kind::Closed:
            // A refusal arrives as a frame ahead of the close, and takes precedence over the cause
            // the worker worked out from the socket.
            Ended(refused ? ChatDisconnectCause::InvalidAuthentication : event.cause);
            refused = false;
            return;
        case LinkEvent::Kind::Frame:
            // Text that is not a JSON object is skipped and the link carries on.
            if (const std::optional<Json> frame = Json::TryParse(event.text); frame && frame->IsObject()) {
                Read(*frame);
            }
            return;
        }
    }

    /// The server answers each operation once: the session, with a welcome or a refusal; the rest, when done.
    static bool IsAnswer(const std::string& text) {
        // Called on the worker's thread and touches no members. The frame is parsed again when
        // delivered; here only its op matters, and pushed frames such as "messages" do not count.
        const std::optional<Json> frame = Json::TryParse(text);
        const std::string op = frame && frame->IsObject() ? SafeGetString(*frame, "op") : "";
        return op == "welcome" || op == "refused" || op == "done";
    }

    static std::vector<std::string> Texts(const Json& frame, std::string_view key) {
        std::vector<std::string> texts;
        if (const Json* list = frame.Find(key); list && list->IsArray()) {
            for (const Json& entry : list->Elements()) {
                // An entry that is not a string becomes an empty one instead of being skipped, so
                // later entries keep their index and still pair with the other list.
                texts.push_back(entry.IsString() ? entry.AsString() : std::string());
            }
        }
        return texts;
    }

    void Read(const Json& frame) {
        const std::string op = SafeGetString(frame, "op");
        const std::string channel = SafeGetString(frame, "channel");
        if (op == "welcome") {
            // Set before the callbacks, so the listener can already subscribe from inside
            // OnConnected.
            canChat = true;
            ChangeState(ChatState::ConnectedToFrontEnd);
            listener.OnConnected();
        } else if (op == "refused") {
            // Only noted: the state changes when the Closed event follows.
            refused = true;
            listener.DebugReturn("the chat server refused the session");
        } else if (op == "messages") {
            std::vector<std::string> senders = Texts(frame, "senders");
            std::vector<std::string> messages = Texts(frame, "messages");
            // Makes the lists equally long, as the listener reads them by the same index. With
            // three messages and two senders, the third sender is empty.
            senders.resize(messages.size());
            listener.OnGetMessages(channel, senders, messages);
        } else if (op == "private") {
            listener.OnPrivateMessage(SafeGetString(frame, "from"), SafeGetString(frame, "text"));
        } else if (op == "subscribed") {
            const Json* joined = frame.Find("joined");
            // A missing or non-boolean value counts as not joined.
            listener.OnSubscribed(channel, joined && joined->IsBoolean() && joined->AsBool());
        } else if (op == "unsubscribed") {
            listener.OnUnsubscribed(channel);
        } else if (op == "joined") {
            listener.OnUserSubscribed(channel, SafeGetString(frame, "user"));
        } else if (op == "left") {
            listener.OnUserUnsubscribed(channel, SafeGetString(frame, "user"));
        }
    }

    // Held by reference, so the listener must outlive the client.
    IChatClientListener& listener;
    ChatConnectionProtocol protocol;
    WorkerThread thread;
    std::unique_ptr<QObject> anchor;
    std::unique_ptr<LinkWorker> worker;

    std::mutex inboxMutex;
    std::condition_variable arrival;
    std::deque<LinkEvent> inbox;
    std::map<int, int64_t> answered; ///< By link, guarded by the mutex.
    // The number of the last link that closed by itself, guarded by the mutex like the inbox.
    int closedLink = 0;
    int64_t expected = 0; ///< The answers that the present link has been asked for.

    std::string address;
    std::string chatRegion;
    std::string appId;
    std::string appVersion;
    std::string userId;
    ChatState state = ChatState::Uninitialized;
    ChatDisconnectCause cause = ChatDisconnectCause::None;
    bool canChat = false;
    bool refused = false;
    int link = 0;
};

} // namespace

std::unique_ptr<ChatClient> MakeChatClient(IChatClientListener& listener, ChatConnectionProtocol protocol) {
    return std::make_unique<WebSocketChatClient>(listener, protocol);
}

} // namespace varnok

/*
 * Stands between the game and its server on a loopback port and spoils one chosen command. An
 * accepting thread gives each connection its own thread, which passes whole messages in turn: read
 * a request, name its command, decide on a fault, forward it, return the reply. Busy, Outage and
 * LateRequest strike before the server has seen the request; CutHead, CutBody and HeldReply strike
 * after it has answered, so a retry there repeats work already done. The threads share their state
 * under one mutex, and `changed` wakes those that wait for an answer, for healing or for the end.
 */
#include "tests/faults/FaultProxy.h"

#include <charconv>
#include <stdexcept>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "base/Json.h"
#include "base/Text.h"
#include "server/http/HttpMessage.h"
#include "tools/server-bench/LargeRows.h"

namespace varnok {
namespace {

using namespace std::chrono_literals;

constexpr std::string_view kHeadEnd = "\r\n\r\n";
constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kChunkedEnd = "0\r\n\r\n";
constexpr std::string_view kContinue = "HTTP/1.1 100 Continue\r\n\r\n";
/// How often a waiting thread looks whether the proxy is going.
constexpr int kPollMilliseconds = 50;
constexpr size_t kReadBytes = 64 * 1024;
/// Far longer than any request of the game takes to be answered.
constexpr auto kServerPatience = 60s;

// Parsing stops at the first character that is no digit, so a path after the port does no harm;
// without digits the port stays 0.
int PortOf(const std::string& address) {
    const std::string_view digits = std::string_view(address).substr(address.rfind(':') + 1);
    int port = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), port);
    return port;
}

/// Closes it so that the other end reads a reset, not an end.
void Reset(int socket) {
    // A linger time of zero makes the coming close send a reset and drop what is unsent. The
    // descriptor stays open here; the caller closes it.
    const linger abrupt{.l_onoff = 1, .l_linger = 0};
    ::setsockopt(socket, SOL_SOCKET, SO_LINGER, &abrupt, sizeof abrupt);
    ::shutdown(socket, SHUT_RDWR);
}

/// Adds what arrives; false at the end of the connection, or when `isStopping` is set.
bool ReadMore(int socket, std::string& into, const std::atomic<bool>& isStopping,
              std::chrono::steady_clock::duration patience = kServerPatience) {
    // The patience starts anew with each call, so it limits the silence between two arrivals, not
    // the time of a whole message.
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (!isStopping && std::chrono::steady_clock::now() < deadline) {
        pollfd waiting{.fd = socket, .events = POLLIN};
        if (::poll(&waiting, 1, kPollMilliseconds) == 0) {
            continue;
        }
        char bytes[kReadBytes];
        const ssize_t read = ::recv(socket, bytes, sizeof bytes, 0);
        if (read <= 0) {
            return false;
        }
        into.append(bytes, static_cast<size_t>(read));
        return true;
    }
    return false;
}

/// The value of a field of a head, empty when it has none.
std::string FieldOf(std::string_view head, std::string_view name) {
    // Starts at the first line end, which skips the request or status line. Of repeated fields the
    // first one wins.
    for (size_t start = head.find(kLineEnd); start != std::string_view::npos;) {
        start += kLineEnd.size();
        const size_t end = head.find(kLineEnd, start);
        const std::string_view line = head.substr(start, end - start);
        const size_t colon = line.find(':');
        if (colon != std::string_view::npos && EqualsIgnoreCase(line.substr(0, colon), name)) {
            return Trim(line.substr(colon + 1));
        }
        start = end;
    }
    return "";
}

/// One message of the connection, head and body, as it came.
struct Message {
    std::string bytes;
    // Counts the blank line that ends the head, so the body starts exactly here.
    size_t headBytes = 0;

    // Both views point into `bytes` and last only as long as the message does, unchanged.
    std::string_view Head() const { return std::string_view(bytes).substr(0, headBytes); }
    std::string_view Body() const { return std::string_view(bytes).substr(headBytes); }
};

/// Takes the first message from `input`, reading more as needed. An expectation of "100-continue" is answered here and
/// left out of what is passed on. None when the connection ends first.
std::optional<Message> ReadMessage(int socket, std::string& input, const std::atomic<bool>& isStopping,
                                   bool isRequest) {
    size_t headEnd = 0;
    while ((headEnd = input.find(kHeadEnd)) == std::string::npos) {
        if (!ReadMore(socket, input, isStopping)) {
            return std::nullopt;
        }
    }
    Message message;
    message.headBytes = headEnd + kHeadEnd.size();
    std::string head = input.substr(0, message.headBytes);
    input.erase(0, message.headBytes);
    // Such a client holds its body back until it is told to go on, so waiting for the body without
    // answering would stall. The field is removed because a server that answered it too would have
    // its interim reply taken for the real one.
    if (isRequest && EqualsIgnoreCase(FieldOf(head, "Expect"), "100-continue")) {
        // Finds the line's start behind the preceding line end and erases it with its own line
        // end: "Expect: 100-continue" takes 22 bytes off the head, and `headBytes` must follow.
        const size_t start = ToLower(head).find("\r\nexpect:") + kLineEnd.size();
        head.erase(start, head.find(kLineEnd, start) + kLineEnd.size() - start);
        message.headBytes = head.size();
        if (!server::SendAll(socket, kContinue)) {
            return std::nullopt;
        }
    }
    std::string body;
    if (EqualsIgnoreCase(FieldOf(head, "Transfer-Encoding"), "chunked")) {
        while (input.find(kChunkedEnd) == std::string::npos) {
            if (!ReadMore(socket, input, isStopping)) {
                return std::nullopt;
            }
        }
        const size_t end = input.find(kChunkedEnd) + kChunkedEnd.size();
        // The chunk framing stays in, since the head that is passed on still announces it.
        body = input.substr(0, end);
    } else {
        const std::string length = FieldOf(head, "Content-Length");
        // Stays 0 when no length is given, and the body is then empty.
        size_t bytes = 0;
        std::from_chars(length.data(), length.data() + length.size(), bytes);
        while (input.size() < bytes) {
            if (!ReadMore(socket, input, isStopping)) {
                return std::nullopt;
            }
        }
        body = input.substr(0, bytes);
    }
    // What arrived beyond this message stays in `input` as the beginning of the connection's next
    // one.
    input.erase(0, body.size());
    message.bytes = std::move(head) + body;
    return message;
}

/// The fields `request` and `data` of a form, url-encoded or multipart.
std::pair<std::string, std::string> CommandFields(const Message& request) {
    std::pair<std::string, std::string> fields;
    const std::string type = FieldOf(request.Head(), "Content-Type");
    const std::string_view body = request.Body();
    if (type.starts_with("multipart/form-data")) {
        // The value lies between the blank line that ends the part's own head and the line break
        // before the next boundary; a part that is missing gives an empty text.
        const auto part = [&](std::string_view name) {
            const std::string opening = "name=\"" + std::string(name) + "\"";
            const size_t found = body.find(opening);
            if (found == std::string_view::npos) {
                return std::string();
            }
            const size_t start = body.find(kHeadEnd, found) + kHeadEnd.size();
            return std::string(body.substr(start, body.find("\r\n--", start) - start));
        };
        return {part("request"), part("data")};
    }
    for (const std::string& pair : Split(std::string(body), '&')) {
        const size_t equals = pair.find('=');
        const std::string_view name = std::string_view(pair).substr(0, equals);
        const std::string value = server::DecodeEscapes(std::string_view(pair).substr(equals + 1), true);
        if (name == "request") {
            fields.first = value;
        } else if (name == "data") {
            fields.second = value;
        }
    }
    return fields;
}

/// "DB_UPDATE CoinData", or empty for a request that names no command.
std::string Describe(const Message& request) {
    const auto [command, data] = CommandFields(request);
    if (command.empty()) {
        return "";
    }
    // `table` points into `fields`, which must outlive it. Data that is no object, or names no
    // table, leaves the bare command.
    const std::optional<Json> fields = Json::TryParse(data);
    const Json* table = fields && fields->IsObject() ? fields->Find("table") : nullptr;
    return table && table->IsString() ? command + " " + table->AsString() : command;
}

} // namespace

// The names end up in the names of parameterized tests, so they hold letters only.
std::string_view NameOf(Fault fault) {
    switch (fault) {
    case Fault::Busy:
        return "Busy";
    case Fault::Outage:
        return "Outage";
    case Fault::CutHead:
        return "CutHead";
    case Fault::CutBody:
        return "CutBody";
    case Fault::HeldReply:
        return "HeldReply";
    case Fault::LateRequest:
        return "LateRequest";
    }
    return "";
}

FaultProxy::FaultProxy(const std::string& server) : serverPort(PortOf(server)) {
    listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // Port 0 lets the system pick a free one, which getsockname then reads back for Address.
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0};
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (::bind(listener, reinterpret_cast<sockaddr*>(&address), length) != 0 || ::listen(listener, SOMAXCONN) != 0 ||
        ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        ::close(listener);
        // The destructor does not run for a constructor that throws, hence the close just before.
        throw std::runtime_error("the fault proxy cannot listen");
    }
    port = ntohs(address.sin_port);
    acceptor = std::thread([this] { Accept(); });
}

FaultProxy::~FaultProxy() {
    isStopping = true;
    {
        // A waiter holds the mutex from checking its condition until it sleeps, so notifying under
        // it cannot fall between the two and be missed.
        const std::lock_guard lock(mutex);
        changed.notify_all();
    }
    // Goes first, so that no new connection can add a thread while the others are joined.
    acceptor.join();
    // Repeats because a connection's thread may still start a late delivery while it is being
    // joined. The joins happen outside the lock, which the ending threads need themselves.
    for (;;) {
        std::vector<std::thread> ending;
        {
            const std::lock_guard lock(mutex);
            ending.swap(threads);
        }
        if (ending.empty()) {
            break;
        }
        for (std::thread& thread : ending) {
            thread.join();
        }
    }
    ::close(listener);
}

void FaultProxy::Start(std::function<void()> work) {
    // Takes the mutex, so no caller may hold it. Finished threads stay in the list until the
    // destructor joins them.
    const std::lock_guard lock(mutex);
    threads.emplace_back(std::move(work));
}

std::string FaultProxy::Address() const {
    return "http://127.0.0.1:" + std::to_string(port);
}

void FaultProxy::Arm(Fault fault, int nth, std::function<bool(std::string_view command)> counted) {
    const std::lock_guard lock(mutex);
    armed = fault;
    counts = std::move(counted);
    // A target higher than the commands to come strikes none but still records them, which is how
    // the tests learn what a clean claim sends.
    target = nth;
    counted = 0;
    hasStruck = false;
    isHealed = false;
    commands.clear();
}

void FaultProxy::Heal() {
    std::unique_lock lock(mutex);
    isDown = false;
    isHealed = true;
    changed.notify_all();
    // Healing also releases the late requests, and this returns only when they have been delivered
    // or dropped, so none can land after the caller goes on. A busy time is not cut short; it runs
    // out by itself.
    changed.wait(lock, [&] { return lateRequests == 0 || isStopping; });
}

bool FaultProxy::HasStruck() const {
    const std::lock_guard lock(mutex);
    return hasStruck;
}

std::vector<std::string> FaultProxy::Commands() const {
    const std::lock_guard lock(mutex);
    return commands;
}

void FaultProxy::Accept() {
    while (!isStopping) {
        pollfd waiting{.fd = listener, .events = POLLIN};
        if (::poll(&waiting, 1, kPollMilliseconds) <= 0) {
            continue;
        }
        const int client = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0) {
            continue;
        }
        bool isRefused = false;
        {
            const std::lock_guard lock(mutex);
            isRefused = isDown;
        }
        // The system completes the connection before it is accepted here, so during an outage the
        // game connects and is then reset.
        if (isRefused) {
            Reset(client);
            ::close(client);
            continue;
        }
        Start([this, client] { Serve(client); });
    }
}

void FaultProxy::Serve(int client) {
    // Opened by Pass at the first request to be forwarded and kept for those that follow; -1 means
    // there is none.
    int upstream = -1;
    std::string input;
    while (Pass(client, upstream, input)) {
    }
    if (upstream >= 0) {
        ::close(upstream);
    }
    ::close(client);
}

std::optional<Fault> FaultProxy::Count(const std::string& command) {
    const std::lock_guard lock(mutex);
    // An outage or busy time hits whatever command comes, before the filter and the count, so
    // retries made meanwhile are neither recorded nor counted.
    if (isDown) {
        return Fault::Outage;
    }
    if (std::chrono::steady_clock::now() < busyUntil) {
        return Fault::Busy;
    }
    // With a filter for writes, a count at 0 and a target of 2, a read passes unrecorded, the
    // first write passes as 1 and the second is struck.
    if (counts && !counts(command)) {
        return std::nullopt;
    }
    commands.push_back(command);
    if (!armed || ++counted != target) {
        return std::nullopt;
    }
    // Disarmed as it strikes, so it strikes once; later commands are recorded but no longer
    // counted.
    const Fault fault = *std::exchange(armed, std::nullopt);
    hasStruck = true;
    if (fault == Fault::Busy) {
        busyUntil = std::chrono::steady_clock::now() + kBusyTime;
    }
    isDown = fault == Fault::Outage;
    return fault;
}

bool FaultProxy::Pass(int client, int& upstream, std::string& input) {
    const std::optional<Message> request = ReadMessage(client, input, isStopping, true);
    if (!request) {
        return false;
    }
    const std::string command = Describe(*request);
    std::optional<Fault> fault;
    if (!command.empty()) {
        fault = Count(command);
    }
    // Reads and ignores until the client hangs up, so that the game runs into its own timeout
    // instead of seeing an end.
    const auto awaitGivingUp = [&] {
        for (std::string ignored; ReadMore(client, ignored, isStopping);) {
        }
    };
    if (fault == Fault::Busy) {
        server::SendAll(client, server::FormatBusyReply().bytes);
        return false;
    }
    if (fault == Fault::Outage) {
        Reset(client);
        return false;
    }
    if (fault == Fault::LateRequest) {
        {
            // Raised before the thread starts; otherwise Heal could find 0 and return while a
            // delivery was about to begin.
            const std::lock_guard lock(mutex);
            ++lateRequests;
        }
        // The thread gets copies, because it may outlive this request and its connection.
        Start([this, late = request->bytes, command] { DeliverLate(late, command); });
        awaitGivingUp();
        return false;
    }
    if (upstream < 0 && (upstream = server::ConnectTo(serverPort)) < 0) {
        Reset(client);
        return false;
    }
    std::string replyInput;
    const std::optional<Message> reply =
        server::SendAll(upstream, request->bytes) ? ReadMessage(upstream, replyInput, isStopping, false) : std::nullopt;
    if (!reply) {
        Reset(client);
        return false;
    }
    // Set to -1 so that Serve does not close the same descriptor twice.
    if (EqualsIgnoreCase(FieldOf(reply->Head(), "Connection"), "close")) {
        ::close(std::exchange(upstream, -1));
    }
    // Counted before the reply is cut or held: the server has done the work even if the game never
    // learns of it.
    if (!command.empty()) {
        const std::lock_guard lock(mutex);
        ++answered[command];
        changed.notify_all();
    }
    if (fault == Fault::CutHead) {
        // Half of the head lacks the blank line, so the game never has a complete one.
        server::SendAll(client, reply->Head().substr(0, reply->headBytes / 2));
        return false;
    }
    if (fault == Fault::CutBody) {
        // With a head of 120 bytes and a body of 50, 145 are sent: fewer than the head promises.
        server::SendAll(client, std::string_view(reply->bytes).substr(0, reply->headBytes + reply->Body().size() / 2));
        return false;
    }
    if (fault == Fault::HeldReply) {
        awaitGivingUp();
        return false;
    }
    return server::SendAll(client, reply->bytes) && !EqualsIgnoreCase(FieldOf(reply->Head(), "Connection"), "close");
}

void FaultProxy::DeliverLate(const std::string& request, const std::string& command) {
    {
        std::unique_lock lock(mutex);
        // After the game's retry, and after the next save of the same command, which it must not undo.
        const int before = answered[command];
        // If 3 were answered before, the retry makes 4 and the next save 5, and only then is the
        // old request let go. Healing or stopping ends the wait early.
        changed.wait(lock, [&] { return answered[command] > before + 1 || isHealed || isStopping; });
    }
    if (const int upstream = server::ConnectTo(serverPort); upstream >= 0) {
        std::string replyInput;
        if (server::SendAll(upstream, request)) {
            // Nobody gets this reply, but waiting for it means that the server has answered before
            // Heal is released.
            ReadMessage(upstream, replyInput, isStopping, false);
        }
        ::close(upstream);
    }
    const std::lock_guard lock(mutex);
    // Reached even when the server could not be, or Heal would go on waiting.
    --lateRequests;
    changed.notify_all();
}

} // namespace varnok

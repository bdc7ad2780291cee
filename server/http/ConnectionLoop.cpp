#include "server/http/ConnectionLoop.h"

#include <algorithm>
#include <charconv>
#include <system_error>

#include <fcntl.h>
#include <fmt/format.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include "base/Text.h"
#include "server/DescriptorBudget.h"

namespace varnok::server {
namespace {

using Clock = Connection::Clock;

// What an event of the poller stands for, besides a connection.
constexpr uint64_t kListeningEvent = 0;
constexpr uint64_t kWakeEvent = 1;
constexpr uint64_t kStopEvent = 2;
constexpr int kEventsAtOnce = 64;
constexpr size_t kReadChunk = 64 * 1024;
/// How long accepting waits when no descriptor is left and no connection can give way.
constexpr std::chrono::milliseconds kAcceptPause{50};
/// What a connection may hold without drawing on the shared buffer: a whole head, and one read past it.
constexpr size_t kFreeBytes = 128 * 1024;
/// How long a refused client is given to read the refusal before its connection is closed.
constexpr std::chrono::milliseconds kRefusalLinger{2'000};
/// A chunk's size line, its extensions included.
constexpr size_t kMaxChunkLineBytes = 1024;
constexpr std::string_view kContinue = "HTTP/1.1 100 Continue\r\n\r\n";

constexpr int kBadRequest = 400;
constexpr int kPayloadTooLarge = 413;
constexpr int kExpectationFailed = 417;
constexpr int kNotImplemented = 501;
constexpr int kServiceUnavailable = 503;

int Check(int result, const char* what) {
    if (result < 0) {
        throw std::system_error(errno, std::generic_category(), what);
    }
    return result;
}

void Signal(int eventDescriptor) {
    const uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = ::write(eventDescriptor, &one, sizeof one);
}

/// The headers of a request's head that decide how its body is framed.
struct BodyHeaders {
    std::vector<std::string_view> lengths;
    std::vector<std::string_view> encodings;
    std::vector<std::string_view> expectations;
    /// Where the line of the last expectation starts, and where the next line does.
    size_t expectationStart = 0;
    size_t expectationEnd = 0;
};

BodyHeaders ReadBodyHeaders(std::string_view head) {
    BodyHeaders found;
    for (size_t start = head.find('\n'); start != std::string_view::npos;) {
        const size_t end = head.find('\n', start + 1);
        std::string_view line = head.substr(start + 1, end == std::string_view::npos ? end : end - start - 1);
        const size_t lineStart = start + 1;
        start = end;
        const size_t colon = line.find(':');
        if (colon == std::string_view::npos) {
            continue;
        }
        const std::string_view name = line.substr(0, colon);
        line.remove_prefix(colon + 1);
        const size_t first = line.find_first_not_of(" \t");
        const size_t last = line.find_last_not_of(" \t\r");
        const std::string_view value =
            first == std::string_view::npos ? std::string_view() : line.substr(first, last - first + 1);
        if (EqualsIgnoreCase(name, "Content-Length")) {
            found.lengths.push_back(value);
        } else if (EqualsIgnoreCase(name, "Transfer-Encoding")) {
            found.encodings.push_back(value);
        } else if (EqualsIgnoreCase(name, "Expect")) {
            found.expectations.push_back(value);
            found.expectationStart = lineStart;
            found.expectationEnd = end == std::string_view::npos ? head.size() : end + 1;
        }
    }
    return found;
}

bool IsDigit(char c) {
    return '0' <= c && c <= '9';
}

bool IsHexDigit(char c) {
    return IsDigit(c) || ('a' <= c && c <= 'f') || ('A' <= c && c <= 'F');
}

Frame Refused(int status) {
    return {.kind = Frame::Kind::Refused, .refusal = status};
}

/// Follows the chunks of a body from where the scan stopped, to the end of its trailer, which it takes out.
Frame FrameChunks(Connection& connection, const ConnectionLimits& limits) {
    ChunkScan& scan = connection.scan;
    while (true) {
        const std::string_view rest = std::string_view(connection.input).substr(scan.next);
        const size_t lineEnd = rest.find("\r\n");
        if (lineEnd == std::string_view::npos) {
            const bool isTooLong = rest.size() > (scan.trailerStart ? limits.maxHeadBytes : kMaxChunkLineBytes);
            return isTooLong ? Refused(kBadRequest) : Frame();
        }
        if (scan.trailerStart != 0) {
            if (lineEnd == 0) {
                // What a trailer says is of no use to the server, and the parser behind the loop reads none.
                connection.input.erase(scan.trailerStart, scan.next - scan.trailerStart);
                scan.next = scan.trailerStart;
                return {.kind = Frame::Kind::Complete};
            }
            scan.next += lineEnd + 2;
            continue;
        }
        const std::string_view line = rest.substr(0, lineEnd);
        const size_t digits = std::ranges::find_if_not(line, IsHexDigit) - line.begin();
        if (digits == 0 ||
            (digits < line.size() && line[digits] != ';' && line[digits] != ' ' && line[digits] != '\t')) {
            return Refused(kBadRequest);
        }
        size_t size = 0;
        if (std::from_chars(line.data(), line.data() + digits, size, 16).ec != std::errc() ||
            size > limits.maxBodyBytes - scan.bodyBytes) {
            return Refused(kPayloadTooLarge);
        }
        if (size == 0) {
            scan.next += lineEnd + 2;
            scan.trailerStart = scan.next;
            continue;
        }
        const std::string_view data = rest.substr(lineEnd + 2);
        if (data.size() < size + 2) {
            // The size line is read again with the chunk.
            return {};
        }
        if (data.substr(size, 2) != "\r\n") {
            return Refused(kBadRequest);
        }
        scan.bodyBytes += size;
        scan.next += lineEnd + 2 + size + 2;
    }
}

std::string_view ReasonOf(int status) {
    switch (status) {
    case kBadRequest:
        return "Bad Request";
    case kPayloadTooLarge:
        return "Payload Too Large";
    case kExpectationFailed:
        return "Expectation Failed";
    case kNotImplemented:
        return "Not Implemented";
    default:
        return "Service Unavailable";
    }
}

/// Sends what fits at once; false when not all of it did.
bool SendNow(int socket, std::string_view bytes) {
    return ::send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT) ==
           static_cast<ssize_t>(bytes.size());
}

} // namespace

Frame FrameRequest(Connection& connection, const ConnectionLimits& limits) {
    const std::string_view input = connection.input;
    // The head ends at its first empty line.
    size_t headEnd = input.find("\r\n\r\n");
    size_t headBytes = headEnd + 4;
    if (const size_t bare = input.find("\n\n"); bare < headEnd) {
        headEnd = bare;
        headBytes = bare + 2;
    }
    if (headEnd == std::string_view::npos) {
        return input.size() > limits.maxHeadBytes ? Refused(0) : Frame();
    }
    if (headBytes > limits.maxHeadBytes) {
        return Refused(0);
    }
    const BodyHeaders headers = ReadBodyHeaders(input.substr(0, headEnd));
    if (headers.expectations.size() > 1) {
        return Refused(kBadRequest);
    }
    if (!headers.expectations.empty()) {
        if (!EqualsIgnoreCase(headers.expectations.front(), "100-continue")) {
            return Refused(kExpectationFailed);
        }
        // The loop sends the invitation itself, once the length is known to be fit. The head's last line ends with
        // the first half of the empty line's break.
        const size_t end =
            headers.expectationEnd < headEnd ? headers.expectationEnd : headEnd + (headBytes - headEnd) / 2;
        connection.input.erase(headers.expectationStart, end - headers.expectationStart);
        connection.owesContinue = true;
        return FrameRequest(connection, limits);
    }
    Frame frame;
    if (headers.encodings.size() + headers.lengths.size() > 1) {
        return Refused(kBadRequest);
    }
    if (!headers.encodings.empty()) {
        if (!EqualsIgnoreCase(headers.encodings.front(), "chunked")) {
            return Refused(kNotImplemented);
        }
        if (connection.scan.next == 0) {
            connection.scan = {.next = headBytes};
        }
        frame = FrameChunks(connection, limits);
    } else {
        const std::string_view length = headers.lengths.empty() ? "0" : headers.lengths.front();
        size_t bodyBytes = 0;
        if (length.empty() || !std::ranges::all_of(length, IsDigit)) {
            return Refused(kBadRequest);
        }
        if (std::from_chars(length.data(), length.data() + length.size(), bodyBytes).ec != std::errc() ||
            bodyBytes > limits.maxBodyBytes) {
            return Refused(kPayloadTooLarge);
        }
        frame.wholeBytes = headBytes + bodyBytes;
        frame.kind = input.size() >= frame.wholeBytes ? Frame::Kind::Complete : Frame::Kind::Partial;
    }
    if (frame.kind != Frame::Kind::Partial) {
        connection.owesContinue = false;
    }
    return frame;
}

ConnectionLoop::ConnectionLoop(int listening, ConnectionLimits wanted, Serve serve)
    : limits([&] {
          wanted.maxConnections = DescriptorBudget(false).HttpConnections(wanted.maxConnections);
          return wanted;
      }()),
      serve(std::move(serve)),
      listening(listening),
      poller(Check(::epoll_create1(EPOLL_CLOEXEC), "epoll_create1")),
      wakeSignal(Check(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK), "eventfd")),
      stopSignal(Check(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK), "eventfd")),
      workers(limits.maxWorkers) {
    Check(::fcntl(listening, F_SETFL, ::fcntl(listening, F_GETFL) | O_NONBLOCK), "fcntl");
    for (const auto& [descriptor, tag] : {std::pair{listening, kListeningEvent}, std::pair{wakeSignal, kWakeEvent},
                                          std::pair{stopSignal, kStopEvent}}) {
        epoll_event event{.events = EPOLLIN, .data = {.u64 = tag}};
        Check(::epoll_ctl(poller, EPOLL_CTL_ADD, descriptor, &event), "epoll_ctl");
    }
    thread = std::thread([this] { Run(); });
}

ConnectionLoop::~ConnectionLoop() {
    Signal(stopSignal);
    thread.join();
    for (const std::unique_ptr<Connection>& connection : waiting) {
        if (connection && connection->socket >= 0) {
            ::close(connection->socket);
        }
    }
    workers.Finish();
    for (const std::unique_ptr<Connection>& connection : returned) {
        ::close(connection->socket);
    }
    for (const int descriptor : {listening, poller, wakeSignal, stopSignal}) {
        ::close(descriptor);
    }
}

void ConnectionLoop::Run() {
    epoll_event events[kEventsAtOnce];
    while (true) {
        const int count = ::epoll_wait(poller, events, kEventsAtOnce, ExpireAndNextWaitMs(Clock::now()));
        const Clock::time_point now = Clock::now();
        for (int i = 0; i < count; ++i) {
            const uint64_t tag = events[i].data.u64;
            if (tag == kStopEvent) {
                return;
            }
            if (tag == kListeningEvent) {
                Accept(now);
            } else if (tag == kWakeEvent) {
                uint64_t ignored = 0;
                [[maybe_unused]] const ssize_t read = ::read(wakeSignal, &ignored, sizeof ignored);
                TakeBack(now);
            } else {
                Receive(*reinterpret_cast<Connection*>(tag), now);
            }
        }
        // Closed and dispatched connections leave only now, since an event of this round may still name them.
        std::erase_if(waiting, [](const std::unique_ptr<Connection>& c) { return !c || c->socket < 0; });
    }
}

void ConnectionLoop::Accept(Clock::time_point now) {
    while (true) {
        const int socket = ::accept4(listening, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (socket < 0) {
            if (errno == EINTR || errno == ECONNABORTED) {
                continue;
            }
            if ((errno == EMFILE || errno == ENFILE) && EvictLongestWaiting()) {
                continue;
            }
            if (errno == EMFILE || errno == ENFILE) {
                ::epoll_ctl(poller, EPOLL_CTL_DEL, listening, nullptr);
                acceptResumes = now + kAcceptPause;
                SetExpiry(acceptResumes);
            }
            return;
        }
        if (OpenCount() >= limits.maxConnections) {
            EvictLongestWaiting();
        }
        const int yes = 1;
        ::setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
        Watch(std::make_unique<Connection>(Connection{.socket = socket}), now);
    }
}

void ConnectionLoop::Receive(Connection& connection, Clock::time_point now) {
    if (connection.socket < 0) {
        return;
    }
    char buffer[kReadChunk];
    while (true) {
        const ssize_t count = ::recv(connection.socket, buffer, sizeof buffer, 0);
        if (count > 0) {
            if (!connection.isRefused) {
                if (connection.input.empty()) {
                    SetDeadline(connection, now + limits.request);
                }
                connection.input.append(buffer, static_cast<size_t>(count));
            }
            if (static_cast<size_t>(count) < sizeof buffer) {
                break;
            }
        } else if (count < 0 && errno == EINTR) {
            continue;
        } else if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            break;
        } else {
            Close(connection);
            return;
        }
    }
    if (!connection.isRefused) {
        Advance(connection);
    }
}

void ConnectionLoop::Advance(Connection& connection) {
    const Frame frame = FrameRequest(connection, limits);
    switch (frame.kind) {
    case Frame::Kind::Partial:
        // The whole request at once, so that what it holds is what it counts.
        if (frame.wholeBytes > connection.input.capacity()) {
            connection.input.reserve(frame.wholeBytes);
        }
        Charge(connection);
        KeepWithinBuffer();
        if (connection.owesContinue && !connection.isRefused) {
            connection.owesContinue = false;
            if (!SendNow(connection.socket, kContinue)) {
                Close(connection);
            }
        }
        return;
    case Frame::Kind::Refused:
        Refuse(connection, frame.refusal);
        return;
    case Frame::Kind::Complete:
        Charge(connection);
        Dispatch(connection);
        return;
    }
}

void ConnectionLoop::Refuse(Connection& connection, int status) {
    if (status == 0) {
        Close(connection);
        return;
    }
    const std::string reply =
        fmt::format("HTTP/1.1 {} {}\r\nContent-Length: 0\r\nConnection: close\r\n\r\n", status, ReasonOf(status));
    // Closing at once could reset the connection before the client has read the answer, if it is still sending.
    if (!SendNow(connection.socket, reply) || ::shutdown(connection.socket, SHUT_WR) != 0) {
        Close(connection);
        return;
    }
    std::string().swap(connection.input);
    connection.scan = {};
    connection.owesContinue = false;
    connection.isRefused = true;
    Charge(connection);
    SetDeadline(connection, std::min(connection.deadline, Clock::now() + kRefusalLinger));
}

void ConnectionLoop::Charge(Connection& connection) {
    const size_t held = connection.input.capacity();
    const size_t charge = held > kFreeBytes ? held - kFreeBytes : 0;
    bufferedBytes += charge;
    bufferedBytes -= connection.chargedBytes;
    connection.chargedBytes = charge;
}

void ConnectionLoop::KeepWithinBuffer() {
    while (bufferedBytes > limits.maxBufferedBytes) {
        Connection* newest = nullptr;
        for (const std::unique_ptr<Connection>& connection : waiting) {
            if (connection && connection->socket >= 0 && connection->chargedBytes > 0 &&
                (!newest || connection->deadline > newest->deadline)) {
                newest = connection.get();
            }
        }
        if (!newest) {
            return;
        }
        Refuse(*newest, kServiceUnavailable);
    }
}

Connection* ConnectionLoop::Watch(std::unique_ptr<Connection> connection, Clock::time_point now) {
    SetDeadline(*connection, now + (connection->input.empty() ? limits.idle : limits.request));
    epoll_event event{.events = EPOLLIN, .data = {.u64 = reinterpret_cast<uint64_t>(connection.get())}};
    if (::epoll_ctl(poller, EPOLL_CTL_ADD, connection->socket, &event) != 0) {
        Close(*connection);
        return nullptr;
    }
    return waiting.emplace_back(std::move(connection)).get();
}

void ConnectionLoop::Close(Connection& connection) {
    ::close(connection.socket);
    connection.socket = -1;
    bufferedBytes -= std::exchange(connection.chargedBytes, 0);
}

void ConnectionLoop::Dispatch(Connection& connection) {
    ::epoll_ctl(poller, EPOLL_CTL_DEL, connection.socket, nullptr);
    const auto owner = std::ranges::find(waiting, &connection, &std::unique_ptr<Connection>::get);
    Connection* const served = owner->release();
    ++busyCount;
    workers.Run([this, served] {
        std::unique_ptr<Connection> held(served);
        bool keeps = false;
        try {
            keeps = serve(*held, *this);
        } catch (const std::exception&) {
        }
        if (!keeps) {
            ::close(held->socket);
            bufferedBytes -= held->chargedBytes;
            --busyCount;
            return;
        }
        {
            const std::scoped_lock lock(returnedMutex);
            returned.push_back(std::move(held));
        }
        Signal(wakeSignal);
    });
}

void ConnectionLoop::TakeBack(Clock::time_point now) {
    std::vector<std::unique_ptr<Connection>> back;
    {
        const std::scoped_lock lock(returnedMutex);
        back.swap(returned);
    }
    for (std::unique_ptr<Connection>& connection : back) {
        --busyCount;
        // A large request that has been answered leaves its room behind.
        if (connection->input.capacity() > connection->input.size() + kFreeBytes) {
            connection->input.shrink_to_fit();
        }
        if (Connection* watched = Watch(std::move(connection), now)) {
            Advance(*watched);
        }
    }
}

void ConnectionLoop::SetDeadline(Connection& connection, Clock::time_point deadline) {
    connection.deadline = deadline;
    SetExpiry(deadline);
}

void ConnectionLoop::SetExpiry(Clock::time_point when) {
    nextExpiry = std::min(nextExpiry, when);
}

int ConnectionLoop::ExpireAndNextWaitMs(Clock::time_point now) {
    if (now >= nextExpiry) {
        nextExpiry = Clock::time_point::max();
        for (const std::unique_ptr<Connection>& connection : waiting) {
            if (!connection || connection->socket < 0) {
                continue;
            }
            if (connection->deadline <= now) {
                Close(*connection);
            } else {
                SetExpiry(connection->deadline);
            }
        }
        std::erase_if(waiting, [](const std::unique_ptr<Connection>& c) { return !c || c->socket < 0; });
        if (acceptResumes != Clock::time_point() && acceptResumes <= now) {
            acceptResumes = {};
            epoll_event event{.events = EPOLLIN, .data = {.u64 = kListeningEvent}};
            ::epoll_ctl(poller, EPOLL_CTL_ADD, listening, &event);
        } else if (acceptResumes != Clock::time_point()) {
            SetExpiry(acceptResumes);
        }
    }
    if (nextExpiry == Clock::time_point::max()) {
        return -1;
    }
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(nextExpiry - now);
    return static_cast<int>(std::clamp<int64_t>(wait.count(), 0, std::numeric_limits<int>::max()));
}

size_t ConnectionLoop::OpenCount() const {
    return busyCount + static_cast<size_t>(std::ranges::count_if(
                           waiting, [](const std::unique_ptr<Connection>& c) { return c && c->socket >= 0; }));
}

bool ConnectionLoop::EvictLongestWaiting() {
    // An idle connection gives way before one that is sending, and of each kind the one closest to its deadline.
    Connection* chosen = nullptr;
    const auto rank = [](const Connection& c) { return std::pair(!c.input.empty(), c.deadline); };
    for (const std::unique_ptr<Connection>& connection : waiting) {
        if (connection && connection->socket >= 0 && (!chosen || rank(*connection) < rank(*chosen))) {
            chosen = connection.get();
        }
    }
    if (chosen) {
        Close(*chosen);
    }
    return chosen != nullptr;
}

} // namespace varnok::server

#include "server/http/ConnectionLoop.h"

#include <algorithm>
#include <charconv>
#include <system_error>

#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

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

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return std::tolower(x) == std::tolower(y); });
}

/// The value of a header in a request's head, without blanks around it; no value when it is absent.
std::optional<std::string_view> FindHeader(std::string_view head, std::string_view name) {
    for (size_t start = head.find('\n'); start != std::string_view::npos;) {
        const size_t end = head.find('\n', start + 1);
        std::string_view line = head.substr(start + 1, end == std::string_view::npos ? end : end - start - 1);
        start = end;
        const size_t colon = line.find(':');
        if (colon == std::string_view::npos || !EqualsIgnoringCase(line.substr(0, colon), name)) {
            continue;
        }
        line.remove_prefix(colon + 1);
        const size_t first = line.find_first_not_of(" \t");
        const size_t last = line.find_last_not_of(" \t\r");
        return first == std::string_view::npos ? std::string_view() : line.substr(first, last - first + 1);
    }
    return std::nullopt;
}

} // namespace

Framing FrameRequest(std::string_view input, const ConnectionLimits& limits) {
    // The head ends at its first empty line.
    size_t headEnd = input.find("\r\n\r\n");
    size_t headBytes = headEnd + 4;
    if (const size_t bare = input.find("\n\n"); bare < headEnd) {
        headEnd = bare;
        headBytes = bare + 2;
    }
    if (headEnd == std::string_view::npos) {
        return input.size() > limits.maxHeadBytes ? Framing::TooLarge : Framing::Partial;
    }
    if (headBytes > limits.maxHeadBytes) {
        return Framing::TooLarge;
    }
    const std::string_view head = input.substr(0, headEnd);
    // A body in chunks, one that the client sends only when invited to, or one too large to wait for, is read by
    // the worker, which also refuses a bad length.
    if (FindHeader(head, "Transfer-Encoding") || FindHeader(head, "Expect")) {
        return Framing::Complete;
    }
    const std::optional<std::string_view> length = FindHeader(head, "Content-Length");
    size_t bodyBytes = 0;
    if (!length || std::from_chars(length->data(), length->data() + length->size(), bodyBytes).ptr !=
                       length->data() + length->size()) {
        return Framing::Complete;
    }
    return bodyBytes > limits.maxBufferedBody || input.size() - headBytes >= bodyBytes ? Framing::Complete
                                                                                       : Framing::Partial;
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
            if (connection.input.empty()) {
                SetDeadline(connection, now + limits.request);
            }
            connection.input.append(buffer, static_cast<size_t>(count));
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
    switch (FrameRequest(connection.input, limits)) {
    case Framing::Partial:
        return;
    case Framing::TooLarge:
        Close(connection);
        return;
    case Framing::Complete:
        Dispatch(connection);
        return;
    }
}

Connection* ConnectionLoop::Watch(std::unique_ptr<Connection> connection, Clock::time_point now) {
    SetDeadline(*connection, now + (connection->input.empty() ? limits.idle : limits.request));
    epoll_event event{.events = EPOLLIN, .data = {.u64 = reinterpret_cast<uint64_t>(connection.get())}};
    if (::epoll_ctl(poller, EPOLL_CTL_ADD, connection->socket, &event) != 0) {
        ::close(connection->socket);
        return nullptr;
    }
    return waiting.emplace_back(std::move(connection)).get();
}

void ConnectionLoop::Close(Connection& connection) {
    ::close(connection.socket);
    connection.socket = -1;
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
        const bool isComplete = FrameRequest(connection->input, limits) == Framing::Complete;
        if (Connection* watched = Watch(std::move(connection), now); watched && isComplete) {
            Dispatch(*watched);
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

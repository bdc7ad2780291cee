#pragma once

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <string_view>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/epoll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace varnok::server {

/// The process's descriptor limit, lowered for as long as this lives.
class DescriptorLimit {
public:
    explicit DescriptorLimit(rlim_t limit) {
        ::getrlimit(RLIMIT_NOFILE, &saved);
        rlimit lowered = saved;
        lowered.rlim_cur = std::min(limit, saved.rlim_max);
        ::setrlimit(RLIMIT_NOFILE, &lowered);
    }
    ~DescriptorLimit() { ::setrlimit(RLIMIT_NOFILE, &saved); }

private:
    rlimit saved{};
};

/// A client that connects and says no more than `start`.
struct HeldConnection {
    int port = 0;
    std::string_view start;
    /// One that never reads leaves whatever it is sent to the system, and notices only that it has been closed.
    bool reads = true;
};

/// A process of clients, which gets 0 where its parent gets its id. Of the server's descriptors it keeps only `kept`,
/// and it may open as many as the system lets it. It makes only system calls, as a child of a process with threads
/// must, and so does what it runs.
inline pid_t ForkClients(int kept) {
    const pid_t child = ::fork();
    if (child != 0) {
        return child;
    }
    rlimit limit{};
    ::getrlimit(RLIMIT_NOFILE, &limit);
    // The server's descriptors, copied here, would keep its closed connections in its poller.
    for (int descriptor = 3; descriptor < static_cast<int>(limit.rlim_cur); ++descriptor) {
        if (descriptor != kept) {
            ::close(descriptor);
        }
    }
    limit.rlim_cur = limit.rlim_max;
    ::setrlimit(RLIMIT_NOFILE, &limit);
    return 0;
}

/// What the churned connections saw of the server.
struct Churn {
    int64_t closed = 0;
    std::chrono::milliseconds longestOpen{0};
};

/// A process of its own that keeps the connections open, each saying its `start` as fast as the server takes it and
/// then reading whatever comes, unless it never reads, and opens each again as soon as the server closes it, for
/// `span`; then it writes a `Churn` to `report`.
template <size_t count>
pid_t ChurnConnections(const std::array<HeldConnection, count>& held, std::chrono::seconds span, int report) {
    using Clock = std::chrono::steady_clock;
    std::array<int, count> sockets{};
    std::array<Clock::time_point, count> opened{};
    std::array<size_t, count> said{};
    std::array<epoll_event, 256> events{};
    if (const pid_t child = ForkClients(report); child != 0) {
        return child;
    }
    const int poller = ::epoll_create1(0);
    const auto open = [&](uint32_t i) {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(held[i].port))};
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        sockets[i] = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        opened[i] = Clock::now();
        said[i] = 0;
        ::connect(sockets[i], reinterpret_cast<sockaddr*>(&address), sizeof address);
        // One that has something to say waits until it can.
        epoll_event wanted{.events = held[i].start.empty() ? EPOLLIN | EPOLLRDHUP : EPOLLOUT, .data = {.u32 = i}};
        ::epoll_ctl(poller, EPOLL_CTL_ADD, sockets[i], &wanted);
    };
    Churn churn;
    const auto age = [&](uint32_t i, Clock::time_point now) {
        churn.longestOpen =
            std::max(churn.longestOpen, std::chrono::duration_cast<std::chrono::milliseconds>(now - opened[i]));
    };
    const auto listen = [&](uint32_t i) {
        epoll_event wanted{.events = held[i].reads ? EPOLLIN | EPOLLRDHUP : EPOLLRDHUP, .data = {.u32 = i}};
        ::epoll_ctl(poller, EPOLL_CTL_MOD, sockets[i], &wanted);
    };
    for (uint32_t i = 0; i < count; ++i) {
        open(i);
    }
    const Clock::time_point end = Clock::now() + span;
    while (Clock::now() < end) {
        const int ready = ::epoll_wait(poller, events.data(), events.size(), 100);
        const Clock::time_point now = Clock::now();
        for (int e = 0; e < ready; ++e) {
            const uint32_t i = events[e].data.u32;
            const std::string_view unsaid = held[i].start.substr(said[i]);
            if ((events[e].events & (EPOLLOUT | EPOLLERR | EPOLLHUP)) == EPOLLOUT) {
                const ssize_t sent = ::send(sockets[i], unsaid.data(), unsaid.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
                said[i] += sent > 0 ? static_cast<size_t>(sent) : 0;
                if (said[i] == held[i].start.size()) {
                    listen(i);
                }
                if (sent > 0 || errno == EAGAIN) {
                    continue;
                }
            } else if (held[i].reads && (events[e].events & EPOLLIN) != 0) {
                char received[512];
                if (const ssize_t taken = ::recv(sockets[i], received, sizeof received, 0);
                    taken > 0 || (taken < 0 && errno == EAGAIN)) {
                    continue;
                }
            }
            age(i, now);
            ::close(sockets[i]);
            ++churn.closed;
            open(i);
        }
    }
    // Those still open count as well.
    for (uint32_t i = 0; i < count; ++i) {
        age(i, Clock::now());
    }
    [[maybe_unused]] const ssize_t written = ::write(report, &churn, sizeof churn);
    ::_exit(0);
}

/// Connections churned by a process of their own, as `ChurnConnections` makes them, which ends with this at the latest.
class ChurnedConnections {
public:
    template <size_t count>
    ChurnedConnections(const std::array<HeldConnection, count>& held, std::chrono::seconds span) {
        if (::pipe2(report, O_CLOEXEC) == 0) {
            process = ChurnConnections(held, span, report[1]);
        }
    }
    ChurnedConnections(const ChurnedConnections&) = delete;
    ChurnedConnections& operator=(const ChurnedConnections&) = delete;
    ~ChurnedConnections() {
        if (process > 0) {
            ::kill(process, SIGKILL);
            ::waitpid(process, nullptr, 0);
        }
        ::close(report[0]);
        ::close(report[1]);
    }

    bool IsRunning() const { return process > 0; }

    /// What the connections saw, once their span is over; nothing of it when the process did not report within
    /// `patience` after it.
    Churn Wait(std::chrono::milliseconds patience) const {
        Churn churn;
        pollfd watch{.fd = report[0], .events = POLLIN};
        if (::poll(&watch, 1, static_cast<int>(patience.count())) == 1) {
            [[maybe_unused]] const ssize_t taken = ::read(report[0], &churn, sizeof churn);
        }
        return churn;
    }

private:
    int report[2] = {-1, -1};
    pid_t process = -1;
};

} // namespace varnok::server

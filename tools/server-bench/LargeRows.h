#pragma once

// What the server bench and the server's tests measure large rows and floods with.

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <linux/inet_diag.h>
#include <linux/netlink.h>
#include <linux/rtnetlink.h>
#include <linux/sock_diag.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "base/Json.h"
#include "base/Paths.h"

namespace varnok::server {

/// The resident memory of this process, which runs the server.
inline size_t ResidentBytes() {
    size_t pages = 0;
    std::ifstream("/proc/self/statm") >> pages >> pages;
    return pages * static_cast<size_t>(::sysconf(_SC_PAGESIZE));
}

/// The threads of this process, which runs the server.
inline int ThreadCount() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("Threads:")) {
            return std::stoi(line.substr(line.find_first_of("0123456789")));
        }
    }
    return 0;
}

/// Starts the peak that PeakResidentBytes tells from the memory resident now.
inline void ForgetResidentPeak() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

/// The most that has been resident since the process started, or since ForgetResidentPeak.
inline size_t PeakResidentBytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:")) {
            return std::stoul(line.substr(line.find_first_of("0123456789"))) * 1024;
        }
    }
    return 0;
}

/// A connection to `port` of the loopback address, or -1 when nothing takes it.
inline int ConnectTo(int port) {
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port))};
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(socket);
        return -1;
    }
    return socket;
}

/// Sends all of the bytes, as fast as the other end takes them; false once it has closed.
inline bool SendAll(int socket, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t sent = ::send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent <= 0) {
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(sent));
    }
    return true;
}

/// A row of some `bytes`, whose columns hold lists as texts, as the game writes them.
inline std::string LargeRow(size_t bytes) {
    constexpr int kColumns = 64;
    std::string list = "[";
    for (int item = 0; list.size() < bytes / kColumns; ++item) {
        list += fmt::format("{},", 100'000 + item);
    }
    list.back() = ']';
    Json row;
    for (int column = 0; column < kColumns; ++column) {
        row.Set(fmt::format("Items{}", column), list);
    }
    return row.Dump();
}

/// The request for the largest chart, `times` over to be sent without waiting, each padded to about `paddedTo` bytes so
/// that a client can leave many of them unread by the server.
inline std::string LargestChartRequests(int times, size_t paddedTo = 0) {
    const auto charts = std::filesystem::directory_iterator(Paths::Assets() / "charts/content/chart");
    const std::filesystem::path largest =
        std::ranges::max(charts, {}, [](const auto& entry) { return entry.file_size(); }).path();
    std::string request =
        fmt::format("GET /tq/service/info/chart/{} HTTP/1.1\r\nHost: a\r\n", largest.filename().string());
    constexpr std::string_view kPadding = "X-Padding: \r\n\r\n";
    if (paddedTo > request.size() + kPadding.size()) {
        request += fmt::format("X-Padding: {}\r\n", std::string(paddedTo - request.size() - kPadding.size(), 'x'));
    }
    request += "\r\n";
    std::string all;
    for (int i = 0; i < times; ++i) {
        all += request;
    }
    return all;
}

/// The request for the largest chart archive that the server hands out, as a client asks for it.
inline std::string LargestChartRequest() {
    return LargestChartRequests(1);
}

/// What the kernel holds for the TCP connections of one port: what waits to be sent or read, and what is reserved for
/// it. Unlike the machine's sum, it counts nothing of other programs. Both ends count, or only the server's own
/// sockets when `serverEndOnly`.
inline double KernelTcpMbOfPort(int port, bool serverEndOnly = false) {
    constexpr double kMegabytes = 1024 * 1024;
    const int diagnosis = ::socket(AF_NETLINK, SOCK_DGRAM | SOCK_CLOEXEC, NETLINK_SOCK_DIAG);
    struct {
        nlmsghdr header;
        inet_diag_req_v2 request;
    } ask{};
    ask.header = {
        .nlmsg_len = sizeof ask, .nlmsg_type = SOCK_DIAG_BY_FAMILY, .nlmsg_flags = NLM_F_REQUEST | NLM_F_DUMP};
    ask.request = {.sdiag_family = AF_INET,
                   .sdiag_protocol = IPPROTO_TCP,
                   .idiag_ext = 1 << (INET_DIAG_SKMEMINFO - 1),
                   .idiag_states = ~0U};
    size_t bytes = 0;
    ::send(diagnosis, &ask, sizeof ask, 0);
    std::vector<char> buffer(1 << 16);
    for (bool isDone = false; !isDone;) {
        ssize_t received = ::recv(diagnosis, buffer.data(), buffer.size(), 0);
        isDone = received <= 0;
        for (auto* header = reinterpret_cast<nlmsghdr*>(buffer.data()); !isDone && NLMSG_OK(header, received);
             header = NLMSG_NEXT(header, received)) {
            isDone = header->nlmsg_type == NLMSG_DONE || header->nlmsg_type == NLMSG_ERROR;
            const auto* socket = static_cast<const inet_diag_msg*>(NLMSG_DATA(header));
            const bool isServerEnd = ntohs(socket->id.idiag_sport) == port;
            if (isDone || (!isServerEnd && (serverEndOnly || ntohs(socket->id.idiag_dport) != port))) {
                continue;
            }
            auto length = static_cast<int>(header->nlmsg_len - NLMSG_LENGTH(sizeof *socket));
            for (auto* attribute = reinterpret_cast<rtattr*>(const_cast<inet_diag_msg*>(socket) + 1);
                 RTA_OK(attribute, length); attribute = RTA_NEXT(attribute, length)) {
                if (attribute->rta_type == INET_DIAG_SKMEMINFO) {
                    const auto* memory = static_cast<const uint32_t*>(RTA_DATA(attribute));
                    bytes +=
                        memory[SK_MEMINFO_RMEM_ALLOC] + memory[SK_MEMINFO_WMEM_QUEUED] + memory[SK_MEMINFO_FWD_ALLOC];
                }
            }
        }
    }
    ::close(diagnosis);
    return static_cast<double>(bytes) / kMegabytes;
}

/// Clients that each send the same requests without waiting for the replies, never read one, and come again every
/// `reopen`, whether or not the server closed them meanwhile.
class NonReaders {
public:
    NonReaders(int port, int count, std::string requests, std::chrono::milliseconds reopen)
        : thread([=, this, requests = std::move(requests)](std::stop_token stop) {
              std::vector<int> sockets;
              while (!stop.stop_requested()) {
                  for (int i = 0; i < count; ++i) {
                      sockets.push_back(Open(port, requests));
                  }
                  std::unique_lock lock(mutex);
                  isOpen = true;
                  wake.notify_all();
                  wake.wait_for(lock, stop, reopen, [] { return false; });
                  for (const int socket : sockets) {
                      ::close(socket);
                  }
                  sockets.clear();
              }
          }) {}

    /// Until all of them have connected and asked, the first time.
    void WaitUntilOpen() {
        std::unique_lock lock(mutex);
        wake.wait(lock, [this] { return isOpen; });
    }

private:
    /// Connects with a small window, so that the server's replies soon stop, and sends what the system takes at once.
    static int Open(int port, const std::string& requests) {
        const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        constexpr int kWindow = 4096;
        ::setsockopt(socket, SOL_SOCKET, SO_RCVBUF, &kWindow, sizeof kWindow);
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port))};
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
            ::fcntl(socket, F_SETFL, O_NONBLOCK);
            [[maybe_unused]] const ssize_t sent = ::send(socket, requests.data(), requests.size(), MSG_NOSIGNAL);
        }
        return socket;
    }

    std::mutex mutex;
    std::condition_variable_any wake;
    bool isOpen = false;
    std::jthread thread;
};

} // namespace varnok::server

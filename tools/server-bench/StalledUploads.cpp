#include "tools/server-bench/StalledUploads.h"

#include <future>
#include <optional>

#include <fmt/format.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include "base/Files.h"
#include "base/Json.h"
#include "protocol/ServerPaths.h"
#include "protocol/WriteToken.h"
#include "protocol/ZRNetAPI.h"
#include "server/CompanionServer.h"
#include "tools/server-bench/Guest.h"
#include "tools/server-bench/LargeRows.h"

namespace varnok::server {
namespace {

constexpr double kMegabyte = 1024 * 1024;

/// Sends the whole request on a connection of its own, and reads what comes until the server closes it.
std::string Exchange(int port, std::string_view request) {
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port))};
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    std::string received;
    if (::connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
        // One refused before it has sent all is read all the same.
        for (ssize_t sent = 0; !request.empty() && sent >= 0; request.remove_prefix(static_cast<size_t>(sent))) {
            sent = ::send(socket, request.data(), request.size(), MSG_NOSIGNAL);
        }
        char buffer[4096];
        for (ssize_t count = 0; (count = ::recv(socket, buffer, sizeof buffer, 0)) > 0;) {
            received.append(buffer, static_cast<size_t>(count));
        }
    }
    ::close(socket);
    return received;
}

} // namespace

void MeasureSimultaneousLargeSaves(int guestCount) {
    const TemporaryFolder folder;
    std::optional<CompanionServer> server(ServerOptions{.dataFolder = folder.Path()});
    rlimit limit{};
    ::getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_cur = std::min<rlim_t>(limit.rlim_max, std::max<rlim_t>(limit.rlim_cur, 4 * guestCount + 256));
    ::setrlimit(RLIMIT_NOFILE, &limit);
    const std::string row = LargeRow(8'000'000);
    std::vector<Guest> guests;
    std::vector<std::string> saves;
    for (int i = 0; i < guestCount; ++i) {
        saves.push_back(guests.emplace_back(server->Address()).SaveRequest(row));
    }
    const double before = static_cast<double>(ResidentBytes()) / kMegabyte;
    ForgetResidentPeak();
    std::vector<std::future<std::string>> replies;
    for (const std::string& save : saves) {
        replies.push_back(
            std::async(std::launch::async, [port = server->Port(), &save] { return Exchange(port, save); }));
    }
    int stored = 0;
    int readWhole = 0;
    int busy = 0;
    for (int i = 0; i < guestCount; ++i) {
        const std::string reply = replies[static_cast<size_t>(i)].get();
        stored += reply.starts_with("HTTP/1.1 200 ") ? 1 : 0;
        busy += IsBusyReply(reply) ? 1 : 0;
        readWhole += reply.starts_with("HTTP/1.1 200 ") && guests[static_cast<size_t>(i)].HoldsWhole(row) ? 1 : 0;
    }
    const double peak = static_cast<double>(PeakResidentBytes()) / kMegabyte;
    fmt::print(
        "{} guests saving 8 MB rows at once: {} stored, {} of them read back whole; {} answered 503 with a reply and a "
        "Retry-After, {} otherwise; resident {:.0f} MB before, the requests that they send included, and {:.0f} MB "
        "more "
        "at the peak ({})\n",
        guestCount, stored, readWhole, busy, guestCount - stored - busy, before, peak - before, MachineLoad());
}

void MeasureSavesBesideStalledUploads(int stalledCount, int secondsEach) {
    const TemporaryFolder folder;
    std::optional<CompanionServer> server(ServerOptions{.dataFolder = folder.Path()});
    const std::string stalledHead =
        "POST /main.php HTTP/1.1\r\nHost: a\r\nContent-Type: multipart/form-data; boundary=b\r\n"
        "Content-Length: 8388000\r\n\r\n";
    for (const size_t bytes : {size_t{67'793}, size_t{200 * 1024}, size_t{1024 * 1024}}) {
        Guest player(server->Address());
        const std::string row = LargeRow(bytes);
        int saves = 0;
        int refused = 0;
        {
            NonReaders stalled(server->Port(), stalledCount, stalledHead, std::chrono::seconds(14));
            stalled.WaitUntilOpen();
            const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(secondsEach);
            for (; std::chrono::steady_clock::now() < end; ++saves) {
                refused += player.Save(row) == 200 ? 0 : 1;
            }
        }
        fmt::print("{:.0f} KB saves beside {} uploads that announce 8 MB and stall, for {} s: {} refused of {} ({})\n",
                   static_cast<double>(bytes) / 1024, stalledCount, secondsEach, refused, saves, MachineLoad());
    }
}

} // namespace varnok::server

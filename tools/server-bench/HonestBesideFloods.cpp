#include "tools/server-bench/HonestBesideFloods.h"

#include <array>
#include <atomic>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <fmt/format.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include "base/Files.h"
#include "server/CompanionServer.h"
#include "tests/server/Floods.h"
#include "tools/server-bench/ChatBenchLink.h"
#include "tools/server-bench/Guest.h"
#include "tools/server-bench/LargeRows.h"

namespace varnok::server {
namespace {

using Clock = std::chrono::steady_clock;

constexpr double kMegabytes = 1024 * 1024;
constexpr size_t kAnnouncedBytes = 8'000'000;
/// What a prompt client takes of a reply at a time.
constexpr size_t kReadBytes = 64 * 1024;

std::string ReadUntilClosed(int socket) {
    std::string received;
    char buffer[4096];
    for (ssize_t count = 0; (count = ::recv(socket, buffer, sizeof buffer, 0)) > 0;) {
        received.append(buffer, static_cast<size_t>(count));
    }
    return received;
}

/// Sends the request in `pieces`, pausing between them, and returns the reply; empty when the server closed without
/// one.
std::string SendWithPauses(int port, std::string_view request, int pieces, std::chrono::milliseconds pause) {
    const int socket = ConnectTo(port);
    const size_t each = request.size() / static_cast<size_t>(pieces) + 1;
    for (size_t at = 0; at < request.size(); at += each) {
        if (at > 0) {
            std::this_thread::sleep_for(pause);
        }
        if (!SendAll(socket, request.substr(at, each))) {
            break;
        }
    }
    std::string reply = ReadUntilClosed(socket);
    ::close(socket);
    return reply;
}

/// Asks for a reply on the connection and reads it whole, at most `chunk` at a time and pausing between, as a player on
/// a slower link than loopback would; false when the server closed the connection or refused.
bool ReadPaced(int socket, std::string_view request, size_t chunk, std::chrono::microseconds pause) {
    if (!SendAll(socket, request)) {
        return false;
    }
    std::string received;
    std::vector<char> buffer(chunk);
    size_t whole = std::string::npos;
    while (received.size() < whole) {
        const ssize_t count = ::recv(socket, buffer.data(), buffer.size(), 0);
        if (count <= 0) {
            return false;
        }
        received.append(buffer.data(), static_cast<size_t>(count));
        if (const size_t headEnd = received.find("\r\n\r\n");
            whole == std::string::npos && headEnd != std::string::npos) {
            constexpr std::string_view kLength = "Content-Length: ";
            const size_t length = received.find(kLength);
            whole = headEnd + 4 + (length < headEnd ? std::stoul(received.substr(length + kLength.size())) : 0);
        }
        std::this_thread::sleep_for(pause);
    }
    return received.starts_with("HTTP/1.1 200 ");
}

/// Uploads that announce 8 MB and send 1 KB every 0.3 s, and connect again as soon as they are closed.
class Tricklers {
public:
    Tricklers(int port, int count)
        : thread([port, count](std::stop_token stop) {
              constexpr auto kEvery = std::chrono::milliseconds(300);
              const std::string head = fmt::format(
                  "POST /main.php HTTP/1.1\r\nHost: a\r\nContent-Type: multipart/form-data; boundary=b\r\n"
                  "Content-Length: {}\r\n\r\n",
                  kAnnouncedBytes);
              const std::string kilobyte(1024, 'x');
              std::vector<int> sockets(static_cast<size_t>(count), -1);
              while (!stop.stop_requested()) {
                  for (int& socket : sockets) {
                      if (socket >= 0 && !SendAll(socket, kilobyte)) {
                          ::close(std::exchange(socket, -1));
                      }
                      if (socket < 0 && (socket = ConnectTo(port)) >= 0 && !SendAll(socket, head)) {
                          ::close(std::exchange(socket, -1));
                      }
                  }
                  std::this_thread::sleep_for(kEvery);
              }
              for (const int socket : sockets) {
                  ::close(socket);
              }
          }) {}

private:
    std::jthread thread;
};

} // namespace

void MeasureSlowSavesBesideTricklers(int saverCount, int tricklerCount) {
    constexpr size_t kSmallest = 200 * 1024;
    constexpr size_t kLargest = 1024 * 1024;
    constexpr std::array<std::chrono::milliseconds, 4> kPauses{
        std::chrono::milliseconds(600), std::chrono::milliseconds(1100), std::chrono::milliseconds(1500),
        std::chrono::milliseconds(2000)};
    constexpr int kPieces = 4;
    const TemporaryFolder folder;
    std::optional<CompanionServer> server(ServerOptions{.dataFolder = folder.Path()});
    std::vector<Guest> savers;
    std::vector<std::string> saves;
    for (int i = 0; i < saverCount; ++i) {
        const size_t bytes = kSmallest + (kLargest - kSmallest) * static_cast<size_t>(i) /
                                             static_cast<size_t>(std::max(1, saverCount - 1));
        saves.push_back(savers.emplace_back(server->Address()).SaveRequest(LargeRow(bytes)));
    }
    std::optional<Tricklers> tricklers;
    if (tricklerCount > 0) {
        tricklers.emplace(server->Port(), tricklerCount);
        std::this_thread::sleep_for(std::chrono::seconds(1));
    }
    const double before = static_cast<double>(ResidentBytes()) / kMegabytes;
    ForgetResidentPeak();
    std::atomic<int> refusedOnce = 0;
    std::atomic<int> refusedTwice = 0;
    std::atomic<int> failed = 0;
    {
        std::vector<std::jthread> running;
        for (size_t i = 0; i < saves.size(); ++i) {
            running.emplace_back([&, i] {
                const std::chrono::milliseconds pause = kPauses[i % kPauses.size()];
                // As the game does: once more after the time that the refusal names, and then the popup.
                for (int attempt = 0; attempt < 2; ++attempt) {
                    const std::string reply = SendWithPauses(server->Port(), saves[i], kPieces, pause);
                    if (reply.starts_with("HTTP/1.1 200 ")) {
                        return;
                    }
                    if (!IsBusyReply(reply)) {
                        ++failed;
                        return;
                    }
                    ++(attempt == 0 ? refusedOnce : refusedTwice);
                    std::this_thread::sleep_for(std::chrono::seconds(1));
                }
            });
        }
    }
    const double peak = static_cast<double>(PeakResidentBytes()) / kMegabytes;
    tricklers.reset();
    fmt::print(
        "{} slow saves of 200 KB to 1 MB, pausing 0.6 to 2 s within the body, beside {} uploads that announce 8 MB and "
        "trickle: {} refused once, {} twice, {} failed otherwise; resident {:.0f} MB before, peak {:.0f} MB ({})\n",
        saverCount, tricklerCount, refusedOnce.load(), refusedTwice.load(), failed.load(), before, peak, MachineLoad());
}

void MeasureRowsBesideLargeReaders(int largeReaderCount, std::chrono::seconds span) {
    constexpr size_t kLargeRowBytes = 7 * 1024 * 1024;
    constexpr std::array<size_t, 5> kRowBytes{20 * 1024, 67'793, 150 * 1024, 400 * 1024, 1024 * 1024};
    const TemporaryFolder folder;
    std::optional<CompanionServer> server(ServerOptions{.dataFolder = folder.Path()});
    const auto stored = [&](size_t bytes) {
        Guest owner(server->Address());
        if (owner.Save(LargeRow(bytes)) != 200) {
            throw std::runtime_error("a row could not be saved");
        }
        return owner;
    };
    std::vector<Guest> readers;
    for (const size_t bytes : kRowBytes) {
        readers.push_back(stored(bytes));
    }
    std::vector<Guest> largeReaders;
    for (int i = 0; i < largeReaderCount; ++i) {
        largeReaders.push_back(stored(kLargeRowBytes));
    }
    std::array<double, kRowBytes.size()> slowest{};
    std::array<int, kRowBytes.size()> counts{};
    std::array<int, kRowBytes.size()> refused{};
    std::atomic<int> largeReads = 0;
    {
        std::atomic<bool> isDone = false;
        std::vector<std::jthread> flood;
        for (Guest& reader : largeReaders) {
            flood.emplace_back([&, request = reader.ReadRequest()] {
                // Some 12 MB a second, so that a reply goes out in over half a second yet never stands still.
                constexpr auto kPause = std::chrono::milliseconds(5);
                int socket = ConnectTo(server->Port());
                while (!isDone) {
                    if (ReadPaced(socket, request, kReadBytes, kPause)) {
                        ++largeReads;
                    } else {
                        ::close(socket);
                        socket = ConnectTo(server->Port());
                    }
                }
                ::close(socket);
            });
        }
        std::this_thread::sleep_for(std::chrono::seconds(1));
        for (const auto end = Clock::now() + span; Clock::now() < end;) {
            for (size_t i = 0; i < kRowBytes.size(); ++i) {
                const auto start = Clock::now();
                refused[i] += readers[i].Read() == 200 ? 0 : 1;
                ++counts[i];
                slowest[i] =
                    std::max(slowest[i], std::chrono::duration<double, std::milli>(Clock::now() - start).count());
            }
        }
        isDone = true;
    }
    for (size_t i = 0; i < kRowBytes.size(); ++i) {
        fmt::print(
            "a {:.0f} KB row read beside {} players reading their 7 MB rows at 12 MB/s: {} reads, {} refused, slowest "
            "{:.0f} "
            "ms\n",
            static_cast<double>(kRowBytes[i]) / 1024, largeReaderCount, counts[i], refused[i], slowest[i]);
    }
    fmt::print("  {} reads of 7 MB rows meanwhile ({})\n", largeReads.load(), MachineLoad());
}

void MeasureChartNewcomersBesideSilentSockets(std::chrono::seconds span) {
    constexpr size_t kSilentSockets = 1100;
    constexpr rlim_t kStockDescriptors = 1024;
    constexpr auto kEvery = std::chrono::milliseconds(500);
    constexpr auto kChatPatience = std::chrono::milliseconds(5000);
    const auto since = [](Clock::time_point start) {
        return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    };
    rlimit limit{};
    ::getrlimit(RLIMIT_NOFILE, &limit);
    const rlimit saved = limit;
    limit.rlim_cur = kStockDescriptors;
    ::setrlimit(RLIMIT_NOFILE, &limit);
    {
        const TemporaryFolder folder;
        std::optional<CompanionServer> server(ServerOptions{.dataFolder = folder.Path(), .chatPort = 0});
        const std::string ask = LargestChartRequest();
        // The chat's newcomers have their accounts already: what is timed is their link, sign-in and join.
        httplib::Client http(server->Address());
        std::vector<chatbench::ChatAccount> accounts;
        for (int i = 0; i < static_cast<int>(span / kEvery); ++i) {
            accounts.push_back(chatbench::MakeAccount(http, fmt::format("Newcomer{}", i)));
        }
        std::array<HeldConnection, kSilentSockets> held;
        held.fill({server->Port(), {}, true});
        const ChurnedConnections flood(held, span + std::chrono::seconds(2));
        std::this_thread::sleep_for(std::chrono::seconds(1));
        std::vector<double> times;
        std::vector<double> chatTimes;
        int failed = 0;
        int chatFailed = 0;
        for (const auto end = Clock::now() + span; Clock::now() < end;) {
            const auto start = Clock::now();
            const int socket = ConnectTo(server->Port());
            const bool isServed = socket >= 0 && ReadPaced(socket, ask, kReadBytes, std::chrono::microseconds(0));
            ::close(socket);
            if (isServed) {
                times.push_back(since(start));
            } else {
                ++failed;
            }
            if (chatTimes.size() + chatFailed < accounts.size()) {
                const auto linking = Clock::now();
                try {
                    chatbench::WebLink link(server->ChatPort(), 0);
                    link.SignIn(accounts[chatTimes.size() + chatFailed]);
                    link.Join(chatbench::ChannelName(0));
                    if (!link.Next(kChatPatience)) {
                        throw std::runtime_error("the chat did not answer the join");
                    }
                    chatTimes.push_back(since(linking));
                } catch (const std::exception&) {
                    ++chatFailed;
                }
            }
            std::this_thread::sleep_until(start + kEvery);
        }
        const Churn churn = flood.Wait(std::chrono::seconds(10));
        std::ranges::sort(times);
        std::ranges::sort(chatTimes);
        const auto median = [](const std::vector<double>& sorted) {
            return sorted.empty() ? 0 : sorted[sorted.size() / 2];
        };
        const auto slowest = [](const std::vector<double>& sorted) { return sorted.empty() ? 0 : sorted.back(); };
        fmt::print(
            "a newcomer's read of the largest chart beside {} sockets at {} descriptors that only connect and come "
            "again as soon as closed: {} served, {} failed, median {:.0f} ms, slowest {:.0f} ms; a chat newcomer's "
            "link, sign-in and join meanwhile: {} in, {} failed, median {:.0f} ms, slowest {:.0f} ms; {} closed and "
            "reopened ({})\n",
            kSilentSockets, kStockDescriptors, times.size(), failed, median(times), slowest(times), chatTimes.size(),
            chatFailed, median(chatTimes), slowest(chatTimes), churn.closed, MachineLoad());
        server.reset();
    }
    ::setrlimit(RLIMIT_NOFILE, &saved);
}

} // namespace varnok::server

// Times the server against the least that a durable save can cost on this machine: one commit and one round trip.

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <fstream>
#include <future>
#include <optional>
#include <thread>

#include <CLI/CLI.hpp>
#include <arpa/inet.h>
#include <fmt/format.h>
#include <httplib.h>
#include <linux/inet_diag.h>
#include <linux/netlink.h>
#include <linux/rtnetlink.h>
#include <linux/sock_diag.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include "base/Files.h"
#include "base/Json.h"
#include "protocol/ServerPaths.h"
#include "protocol/WriteToken.h"
#include "protocol/ZRNetAPI.h"
#include "server/CompanionServer.h"
#include "server/store/Database.h"
#include "tests/server/Floods.h"
#include "tools/server-bench/BatchSaves.h"
#include "tools/server-bench/ChatFloods.h"
#include "tools/server-bench/ChatTalker.h"
#include "tools/server-bench/Guest.h"
#include "tools/server-bench/HonestBesideFloods.h"
#include "tools/server-bench/LargeRows.h"
#include "tools/server-bench/StalledUploads.h"
#include "tools/server-bench/Timing.h"

namespace {

using namespace varnok;
using namespace varnok::server;

constexpr size_t kSaveBytes = 1024;
constexpr int kStartRuns = 20;
constexpr double kAllowedRatio = 3;

/// Differs from the one before it, since SQLite does not write a row that has not changed.
std::string Row(int number) {
    return fmt::format(R"({{"items":"{:x<{}}"}})", number, kSaveBytes);
}

/// A guest, logged in on a connection of its own.
class Player {
public:
    explicit Player(const std::string& address) : http(address) {
        http.set_keep_alive(true);
        http.set_tcp_nodelay(true);
        http.set_read_timeout(std::chrono::minutes(2));
        identity = SignInGuest(http);
    }

    /// Another device of the same player, on a connection of its own.
    Player(const std::string& address, const Player& same) : http(address), identity(same.identity) {
        http.set_keep_alive(true);
        http.set_tcp_nodelay(true);
        http.set_read_timeout(std::chrono::minutes(2));
    }

    void Probe() { BodyOf(http.Head(std::string(ServerPaths::kContentRoot))); }

    std::string SaveForm(int number, const std::string& table = "InventoryData") const {
        return SaveForm(table, Row(number));
    }

    std::string SaveForm(const std::string& table, const std::string& row) const {
        Json fields = identity;
        fields.Set("table", table).Set("field_data", row).Set("curtime", "0");
        return Form(ZRNetAPI::DB_UPDATE, fields.Set("token", MakeWriteToken(identity["usn"].AsLong(), "0", row)));
    }

    /// A read of the table as a form, for Send.
    std::string ReadForm(const std::string& table) const {
        return Form(ZRNetAPI::DB_PRIVATE_CONTENTS, Json(identity).Set("table", table));
    }

    /// A read of the table as a whole request, which a client can send again and again without waiting.
    std::string ReadRequest(const std::string& table) const {
        const std::string form = ReadForm(table);
        return fmt::format(
            "POST {} HTTP/1.1\r\nHost: a\r\nContent-Type: application/x-www-form-urlencoded\r\n"
            "Content-Length: {}\r\n\r\n{}",
            ServerPaths::kCommands, form.size(), form);
    }

    /// A save of a large row as a whole multipart request, which escapes nothing.
    std::string LargeSaveRequest(const std::string& table, const std::string& row) const {
        Json fields = identity;
        fields.Set("table", table).Set("field_data", row).Set("curtime", "0");
        fields.Set("token", MakeWriteToken(identity["usn"].AsLong(), "0", row));
        const std::string body = fmt::format(
            "--b\r\nContent-Disposition: form-data; name=\"request\"\r\n\r\n{}\r\n"
            "--b\r\nContent-Disposition: form-data; name=\"data\"\r\n\r\n{}\r\n--b--\r\n",
            ZRNetAPI::DB_UPDATE.ToString(), fields.Dump());
        return fmt::format(
            "POST {} HTTP/1.1\r\nHost: a\r\nContent-Type: multipart/form-data; boundary=b\r\n"
            "Content-Length: {}\r\n\r\n{}",
            ServerPaths::kCommands, body.size(), body);
    }

    /// Throws unless the command succeeds.
    std::string Send(const std::string& form) {
        const std::string reply =
            BodyOf(http.Post(std::string(ServerPaths::kCommands), form, "application/x-www-form-urlencoded"));
        if (!reply.starts_with(R"({"statusCode":200)")) {
            throw std::runtime_error(reply);
        }
        return reply;
    }

private:
    static std::string Form(const ZRNetAPI& command, const Json& fields) {
        return httplib::detail::params_to_query_str({{"request", command.ToString()}, {"data", fields.Dump()}});
    }

    httplib::Client http;
    Json identity;
};

void MeasureStartAndStop() {
    std::vector<double> starts;
    std::vector<double> stops;
    for (int run = 0; run < kStartRuns; ++run) {
        const TemporaryFolder folder;
        std::optional<CompanionServer> server;
        starts.push_back(Milliseconds([&] { server.emplace(ServerOptions{.dataFolder = folder.Path()}); }));
        const Player stillConnected(server->Address());
        stops.push_back(Milliseconds([&] { server.reset(); }));
    }
    fmt::print("start on a new folder  {:.2f} ms\nstop                   {:.2f} ms\n", Median(starts), Median(stops));
}

/// The three are timed in turn, so that a busy moment of the machine weighs on all alike.
bool MeasureSave(const CompanionServer& server, const std::filesystem::path& folder, int runs) {
    Database bare(folder / "bare.db", Database::Mode::Create);
    bare.RunScript(
        "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; CREATE TABLE t (id INTEGER PRIMARY KEY, row)");
    Player player(server.Address());
    std::vector<double> commits;
    std::vector<double> trips;
    std::vector<double> saves;
    for (int run = 0; run < runs; ++run) {
        const std::string row = Row(run);
        const std::string form = player.SaveForm(run);
        commits.push_back(Milliseconds([&] { bare.Run("REPLACE INTO t VALUES (1, ?)", row); }));
        trips.push_back(Milliseconds([&] { player.Probe(); }));
        saves.push_back(Milliseconds([&] { player.Send(form); }));
    }
    const double ratio = Median(saves) / (Median(commits) + Median(trips));
    fmt::print("bare commit            {:.3f} ms\nloopback round trip    {:.3f} ms\n", Median(commits), Median(trips));
    fmt::print("1 KB save              {:.3f} ms, {:.2f} times their sum\n", Median(saves), ratio);
    return ratio <= kAllowedRatio;
}

/// Connections to the server that send nothing and stay open.
void AllowDescriptors(int count) {
    rlimit limit{};
    ::getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_cur = std::min<rlim_t>(limit.rlim_max, std::max<rlim_t>(limit.rlim_cur, 2 * count + 256));
    ::setrlimit(RLIMIT_NOFILE, &limit);
}

std::vector<int> OpenIdle(int port, int count) {
    AllowDescriptors(count);
    std::vector<int> sockets;
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port))};
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    for (int i = 0; i < count; ++i) {
        const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (socket < 0 || ::connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
            throw std::runtime_error("cannot open an idle connection");
        }
        sockets.push_back(socket);
    }
    return sockets;
}

/// Saves timed alone, then beside idle connections, in turn.
void MeasureSaveBesideIdle(const CompanionServer& server, int runs, int idleCount) {
    Player player(server.Address());
    std::vector<double> alone;
    for (int run = 0; run < runs; ++run) {
        alone.push_back(Milliseconds([&] { player.Send(player.SaveForm(run)); }));
    }
    const std::vector<int> idle = OpenIdle(server.Port(), idleCount);
    std::vector<double> beside;
    for (int run = 0; run < runs; ++run) {
        beside.push_back(Milliseconds([&] { player.Send(player.SaveForm(runs + run)); }));
    }
    for (const int socket : idle) {
        ::close(socket);
    }
    fmt::print("1 KB save beside {} idle connections  {:.3f} ms, {:.2f} times one alone\n", idleCount, Median(beside),
               Median(beside) / Median(alone));
}

bool MeasureCrowd(const CompanionServer& server, int clients, int savesEach) {
    std::atomic<int> errors = 0;
    const auto play = [&] {
        try {
            Player player(server.Address());
            for (int save = 0; save < savesEach; ++save) {
                player.Send(player.SaveForm(save));
            }
        } catch (const std::exception& error) {
            fmt::print(stderr, "{}\n", error.what());
            ++errors;
        }
    };
    const double elapsed = Milliseconds([&] {
        std::vector<std::jthread> threads;
        for (int client = 0; client < clients; ++client) {
            threads.emplace_back(play);
        }
    });
    fmt::print("{} clients at once     {:.0f} saves a second, {} errors\n", clients,
               clients * savesEach * 1000 / elapsed, errors.load());
    return errors == 0;
}

constexpr double kMegabyte = 1024 * 1024;

double ResidentMb() {
    return static_cast<double>(ResidentBytes()) / kMegabyte;
}

/// Closes the clients of a load, and tells the memory before it, at its peak, and once the server has had its chance to
/// give back what the load took.
std::string MemoryOfClosedLoad(const std::vector<int>& sockets, double before) {
    for (const int socket : sockets) {
        ::close(socket);
    }
    const double peak = static_cast<double>(PeakResidentBytes()) / kMegabyte;
    std::this_thread::sleep_for(std::chrono::seconds(3));
    return fmt::format("resident {:.0f} MB before, peak {:.0f} MB, {:.0f} MB after", before, peak, ResidentMb());
}

/// A client that connects and sends, but never reads what it is sent.
int Connect(int port, int receiveBuffer) {
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port))};
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::setsockopt(socket, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
    if (socket < 0 || ::connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        throw std::runtime_error("cannot connect");
    }
    return socket;
}

/// The status line of the first reply, or empty when the server closed without one.
std::string StatusOfFirstReply(int socket) {
    std::string received;
    char buffer[4096];
    while (received.find("\r\n") == std::string::npos) {
        const ssize_t count = ::recv(socket, buffer, sizeof buffer, 0);
        if (count <= 0) {
            return {};
        }
        received.append(buffer, static_cast<size_t>(count));
    }
    return received.substr(0, received.find("\r\n"));
}

/// Saves a large inventory of the player's in one request, which escapes nothing.
void SaveLargeRow(const CompanionServer& server, const Player& owner, size_t rowBytes) {
    const int saver = Connect(server.Port(), 1 << 20);
    SendAll(saver, owner.LargeSaveRequest("InventoryData", LargeRow(rowBytes)));
    StatusOfFirstReply(saver);
    ::close(saver);
}

/// The slowest of a few newcomers, one after another, each signing in and saving a small row.
std::pair<double, double> TimeNewcomers(const std::string& address, int count) {
    double slowestSignIn = 0;
    double slowestSave = 0;
    for (int newcomer = 0; newcomer < count; ++newcomer) {
        std::optional<Player> player;
        slowestSignIn = std::max(slowestSignIn, Milliseconds([&] { player.emplace(address); }));
        const std::string form = player->SaveForm(newcomer, "PetData");
        slowestSave = std::max(slowestSave, Milliseconds([&] { player->Send(form); }));
    }
    return {slowestSignIn, slowestSave};
}

/// A new player saves a large row; what a client sends to ask for it over and over.
std::string ReadsOfSavedRow(const CompanionServer& server, size_t rowBytes, int readsEach) {
    const Player owner(server.Address());
    SaveLargeRow(server, owner, rowBytes);
    std::string reads;
    for (int i = 0; i < readsEach; ++i) {
        reads += owner.ReadRequest("InventoryData");
    }
    return reads;
}

/// Clients that each send the reads, and never read the replies.
std::vector<int> OpenNonReaders(int port, int count, const std::string& reads) {
    AllowDescriptors(count);
    std::vector<int> readers;
    for (int i = 0; i < count; ++i) {
        readers.push_back(Connect(port, 4096));
        SendAll(readers.back(), reads);
    }
    return readers;
}

/// One player saves a large row; then many clients ask for it over and over without reading, beside newcomers.
void MeasureLargeRowReaders(size_t rowBytes, int readerCount, int readsEach) {
    const TemporaryFolder folder;
    std::optional<CompanionServer> server(ServerOptions{.dataFolder = folder.Path()});
    const std::string reads = ReadsOfSavedRow(*server, rowBytes, readsEach);
    const double before = ResidentMb();
    ForgetResidentPeak();
    const std::vector<int> readers = OpenNonReaders(server->Port(), readerCount, reads);
    const auto [signIn, save] = TimeNewcomers(server->Address(), 3);
    fmt::print("{} readers of a {:.1f} MB row, {} reads each: newcomer's sign-in {:.0f} ms, save {:.0f} ms; {}\n",
               readerCount, static_cast<double>(rowBytes) / kMegabyte, readsEach, signIn, save,
               MemoryOfClosedLoad(readers, before));
}

/// A guest whose own row of `rowBytes` is stored.
Player OwnerOf(const CompanionServer& server, size_t rowBytes) {
    Player owner(server.Address());
    const int saver = Connect(server.Port(), 1 << 20);
    SendAll(saver, owner.LargeSaveRequest("InventoryData", LargeRow(rowBytes)));
    StatusOfFirstReply(saver);
    ::close(saver);
    return owner;
}

/// How one kind of read went: how many, how many were refused or failed, and the slowest.
struct Reads {
    int count = 0;
    int refused = 0;
    double slowestMs = 0;

    void Time(Player& reader, const std::string& form) {
        ++count;
        try {
            slowestMs = std::max(slowestMs, Milliseconds([&] { reader.Send(form); }));
        } catch (const std::exception&) {
            ++refused;
        }
    }
};

/// Players read their own rows, of a late game's size and larger, one after another, while many clients without an
/// account ask for the largest chart over and over, never read, and come again every 29 s.
void MeasureRowsBesideChartNonReaders(int nonReaderCount, int readsEach, std::chrono::seconds span) {
    constexpr std::array<size_t, 4> kRowBytes{67'793, 150 * 1024, 400 * 1024, 1024 * 1024};
    // Before the server starts, since it shares out the descriptors that it finds then.
    AllowDescriptors(nonReaderCount);
    const TemporaryFolder folder;
    std::optional<CompanionServer> server(ServerOptions{.dataFolder = folder.Path()});
    std::vector<Player> owners;
    std::vector<std::string> forms;
    for (const size_t bytes : kRowBytes) {
        owners.push_back(OwnerOf(*server, bytes));
        forms.push_back(owners.back().ReadForm("InventoryData"));
    }
    std::string requests;
    for (int i = 0; i < readsEach; ++i) {
        requests += LargestChartRequest();
    }
    const double before = ResidentMb();
    ForgetResidentPeak();
    std::array<Reads, kRowBytes.size()> reads{};
    {
        NonReaders flood(server->Port(), nonReaderCount, requests, std::chrono::seconds(29));
        flood.WaitUntilOpen();
        for (const auto end = std::chrono::steady_clock::now() + span; std::chrono::steady_clock::now() < end;) {
            for (size_t i = 0; i < owners.size(); ++i) {
                reads[i].Time(owners[i], forms[i]);
            }
        }
    }
    for (size_t i = 0; i < kRowBytes.size(); ++i) {
        fmt::print(
            "a {:.0f} KB row beside {} clients that ask for the largest chart {} times and never read: {} reads "
            "in {} s, {} refused, slowest {:.0f} ms\n",
            static_cast<double>(kRowBytes[i]) / 1024, nonReaderCount, readsEach, reads[i].count, span.count(),
            reads[i].refused, reads[i].slowestMs);
    }
    fmt::print("  {}\n", MemoryOfClosedLoad({}, before));
}

/// Players that each read their own large row again and again, all at once, taking each reply as it comes.
void MeasurePromptReaders(int playerCount, size_t rowBytes, int readsEach) {
    const TemporaryFolder folder;
    std::optional<CompanionServer> server(ServerOptions{.dataFolder = folder.Path()});
    std::vector<Player> players;
    for (int i = 0; i < playerCount; ++i) {
        players.push_back(OwnerOf(*server, rowBytes));
    }
    const double before = ResidentMb();
    ForgetResidentPeak();
    std::vector<Reads> reads(players.size());
    {
        std::vector<std::jthread> readers;
        for (size_t i = 0; i < players.size(); ++i) {
            readers.emplace_back([&, i] {
                const std::string form = players[i].ReadForm("InventoryData");
                for (int read = 0; read < readsEach; ++read) {
                    reads[i].Time(players[i], form);
                }
            });
        }
    }
    Reads all;
    for (const Reads& each : reads) {
        all.count += each.count;
        all.refused += each.refused;
        all.slowestMs = std::max(all.slowestMs, each.slowestMs);
    }
    fmt::print(
        "{} players reading their {:.1f} MB rows at once, {} times each: {} of {} served, slowest {:.0f} ms; {}\n",
        playerCount, static_cast<double>(rowBytes) / kMegabyte, readsEach, all.count - all.refused, all.count,
        all.slowestMs, MemoryOfClosedLoad({}, before));
}

/// Bursts of clients that ask for a large row over and over without reading, each closed before the next; the memory
/// and the threads once each has gone, and once the workers have had time to end.
void MeasureBursts(size_t rowBytes, int readerCount, int readsEach, int burstCount) {
    const TemporaryFolder folder;
    std::optional<CompanionServer> server(ServerOptions{.dataFolder = folder.Path()});
    const std::string reads = ReadsOfSavedRow(*server, rowBytes, readsEach);
    const auto state = [] { return fmt::format("{:.0f} MB, {} threads", ResidentMb(), ThreadCount()); };
    fmt::print("{} bursts of {} readers of a {:.1f} MB row: before, {}\n", burstCount, readerCount,
               static_cast<double>(rowBytes) / kMegabyte, state());
    std::chrono::steady_clock::time_point last;
    for (int burst = 1; burst <= burstCount; ++burst) {
        const std::vector<int> readers = OpenNonReaders(server->Port(), readerCount, reads);
        constexpr auto kBurstLength = std::chrono::seconds(5);
        std::this_thread::sleep_for(kBurstLength);
        for (const int socket : readers) {
            ::close(socket);
        }
        last = std::chrono::steady_clock::now();
        std::this_thread::sleep_for(std::chrono::seconds(3));
        fmt::print("  3 s after burst {}: {}\n", burst, state());
    }
    // A worker ends 10 s after its last request.
    for (const int seconds : {2, 5, 12, 20}) {
        std::this_thread::sleep_until(last + std::chrono::seconds(seconds));
        fmt::print("  {} s after the last: {}\n", seconds, state());
    }
}

/// Many saves of rows near the largest body at once, then a newcomer.
void MeasureLargeSaves(int saveCount) {
    constexpr size_t kRowBytes = 8 * 1000 * 1000 - 4096;
    const TemporaryFolder folder;
    std::optional<CompanionServer> server(ServerOptions{.dataFolder = folder.Path()});
    Player owner(server->Address());
    const std::string request = owner.LargeSaveRequest("InventoryData", LargeRow(kRowBytes));
    AllowDescriptors(saveCount);
    const double before = ResidentMb();
    ForgetResidentPeak();
    std::vector<int> savers;
    for (int i = 0; i < saveCount; ++i) {
        savers.push_back(Connect(server->Port(), 1 << 20));
    }
    std::vector<std::future<std::string>> statuses;
    for (const int socket : savers) {
        statuses.push_back(std::async(std::launch::async, [&request, socket] {
            SendAll(socket, request);
            return StatusOfFirstReply(socket);
        }));
    }
    // Newcomers one after another until every save has been answered, the slowest of them told.
    double signIn = 0;
    double save = 0;
    int newcomers = 0;
    for (bool isAnswered = false; !isAnswered; ++newcomers) {
        const auto [signInNow, saveNow] = TimeNewcomers(server->Address(), 1);
        signIn = std::max(signIn, signInNow);
        save = std::max(save, saveNow);
        isAnswered = std::ranges::all_of(statuses, [](const std::future<std::string>& status) {
            return status.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        });
    }
    int stored = 0;
    for (std::future<std::string>& status : statuses) {
        stored += status.get().starts_with("HTTP/1.1 200") ? 1 : 0;
    }
    fmt::print(
        "{} saves of {:.1f} MB rows at once: {} stored; {} newcomers meanwhile, slowest sign-in {:.0f} ms, "
        "save {:.0f} ms; {}\n",
        saveCount, static_cast<double>(kRowBytes) / (1000 * 1000), stored, newcomers, signIn, save,
        MemoryOfClosedLoad(savers, before));
}

/// The machine's TCP memory, all sockets together, as the kernel counts it.
double KernelTcpMb() {
    std::ifstream sockstat("/proc/net/sockstat");
    for (std::string word; sockstat >> word;) {
        if (word != "TCP:") {
            continue;
        }
        for (std::string field; sockstat >> field && field != "mem";) {
            sockstat >> field;
        }
        size_t pages = 0;
        sockstat >> pages;
        return static_cast<double>(pages * static_cast<size_t>(::sysconf(_SC_PAGESIZE))) / kMegabyte;
    }
    return 0;
}

constexpr int kRequestsPipelined = 150;

/// Connections that each ask for the largest chart many times over without waiting and never read, and open again as
/// soon as the server closes them, by a process of their own.
template <size_t count>
struct ChartPipeliners {
    ChartPipeliners(int port, size_t requestBytes, std::chrono::seconds span)
        : requests(LargestChartRequests(kRequestsPipelined, requestBytes)) {
        held.fill({port, requests, false});
        flood.emplace(held, span);
    }

    std::string requests;
    std::array<HeldConnection, count> held;
    std::optional<ChurnedConnections> flood;
};

/// What a guest who comes every second meets beside a flood of chart readers who never read their replies.
struct ChartFlood {
    std::string_view who;
    /// The bytes that pad each of their requests, so that most of them stay unread; 0 for none.
    size_t padding = 0;
    /// The server's descriptors: a stock session's 1,024, or none set for as many as the flood needs.
    std::optional<rlim_t> descriptors;
};

/// Every second for `span`, a guest who has just come signs in and saves, beside `count` clients that ask for the
/// largest chart many times over, never read, and reopen as soon as they are closed.
template <size_t count>
void MeasureSignInBesideChartFlood(const ChartFlood& flooding, std::chrono::seconds span) {
    constexpr double kWithinMs = 1000;
    const TemporaryFolder folder;
    rlimit limit{};
    ::getrlimit(RLIMIT_NOFILE, &limit);
    const rlimit saved = limit;
    if (flooding.descriptors) {
        limit.rlim_cur = *flooding.descriptors;
        ::setrlimit(RLIMIT_NOFILE, &limit);
    } else {
        AllowDescriptors(static_cast<int>(count));
    }
    std::optional<CompanionServer> server(ServerOptions{.dataFolder = folder.Path(), .chatPort = 0});
    const double before = ResidentMb();
    ForgetResidentPeak();
    const ChartPipeliners<count> flood(server->Port(), flooding.padding, span + std::chrono::seconds(5));
    std::this_thread::sleep_for(std::chrono::seconds(2));
    std::vector<double> times;
    int failed = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto next = start; next < start + span; next += std::chrono::seconds(1)) {
        std::this_thread::sleep_until(next);
        try {
            times.push_back(Milliseconds([&] {
                Player guest(server->Address());
                guest.Send(guest.SaveForm(0, "PetData"));
            }));
        } catch (const std::exception&) {
            ++failed;
        }
        next = std::max(next, std::chrono::steady_clock::now() - std::chrono::seconds(1));
    }
    const double peak = static_cast<double>(PeakResidentBytes()) / kMegabyte;
    const Churn churn = flood.flood->Wait(std::chrono::seconds(20));
    const auto within = std::ranges::count_if(times, [&](double ms) { return ms <= kWithinMs; });
    ::getrlimit(RLIMIT_NOFILE, &limit);
    fmt::print(
        "sign-in and save beside {} {} at {} descriptors: {} of {} within 1 s, {} failed; median {:.0f} ms, "
        "slowest {:.0f} ms; {} closed and reopened; resident {:.0f} MB before, peak {:.0f} MB ({})\n",
        count, flooding.who, limit.rlim_cur, within, times.size() + failed, failed, times.empty() ? 0 : Median(times),
        times.empty() ? 0 : std::ranges::max(times), churn.closed, before, peak, MachineLoad());
    server.reset();
    ::setrlimit(RLIMIT_NOFILE, &saved);
}

/// What the kernel holds for clients that ask for the largest chart and never read, at its most, beside a prompt
/// client's reads of an 8 MB row before and during the flood.
void MeasureKernelMemoryBesideNonReaders(std::chrono::seconds span) {
    constexpr size_t kNonReaders = 1000;
    constexpr size_t kRowBytes = 8 * 1000 * 1000 - 4096;
    constexpr int kPromptReads = 10;
    const TemporaryFolder folder;
    AllowDescriptors(kNonReaders);
    std::optional<CompanionServer> server(ServerOptions{.dataFolder = folder.Path()});
    Player reader(server->Address());
    SaveLargeRow(*server, reader, kRowBytes);
    const std::string read = reader.ReadForm("InventoryData");
    const auto readRate = [&] {
        std::vector<double> times;
        for (int i = 0; i < kPromptReads; ++i) {
            times.push_back(Milliseconds([&] { reader.Send(read); }));
        }
        return static_cast<double>(kRowBytes) / kMegabyte / (Median(times) / 1000);
    };
    const double alone = readRate();
    const double before = KernelTcpMb();
    double most = before;
    double mostOfPort = 0;
    {
        const ChartPipeliners<kNonReaders> flood(server->Port(), 0, span);
        for (const auto end = std::chrono::steady_clock::now() + span; std::chrono::steady_clock::now() < end;) {
            most = std::max(most, KernelTcpMb());
            mostOfPort = std::max(mostOfPort, KernelTcpMbOfPort(server->Port()));
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    }
    fmt::print(
        "kernel TCP memory beside {} non-readers of the largest chart: {:.0f} MB at most for the server's port, both "
        "ends; the machine's {:.0f} MB before, {:.0f} MB at most; an 8 MB row read by a prompt client at {:.0f} MB/s\n",
        kNonReaders, mostOfPort, before, most, alone);
}

/// One player's large saves, while his other devices keep saving small columns of the same row.
void MeasureSaveBesideDevices(int deviceCount, int saveCount) {
    constexpr size_t kRowBytes = 1'600'000;
    const TemporaryFolder folder;
    std::optional<CompanionServer> server(ServerOptions{.dataFolder = folder.Path()});
    const Player player(server->Address());
    const std::string request = player.LargeSaveRequest("InventoryData", LargeRow(kRowBytes));
    const auto saveLarge = [&] {
        const int socket = Connect(server->Port(), 1 << 20);
        SendAll(socket, request);
        const std::string status = StatusOfFirstReply(socket);
        ::close(socket);
        if (!status.starts_with("HTTP/1.1 200")) {
            throw std::runtime_error("a large save failed: " + status);
        }
    };
    saveLarge();
    std::atomic<bool> isDone = false;
    std::vector<std::jthread> devices;
    for (int device = 0; device < deviceCount; ++device) {
        devices.emplace_back([&, device] {
            Player other(server->Address(), player);
            for (int count = 0; !isDone; ++count) {
                other.Send(other.SaveForm("InventoryData", fmt::format(R"({{"Device{}":{}}})", device, count)));
            }
        });
    }
    std::vector<double> times;
    for (int save = 0; save < saveCount; ++save) {
        times.push_back(Milliseconds(saveLarge));
    }
    isDone = true;
    devices.clear();
    fmt::print("{:.1f} MB saves beside {} devices saving the same row: median {:.0f} ms, slowest {:.0f} ms\n",
               static_cast<double>(kRowBytes) / (1000 * 1000), deviceCount, Median(times), std::ranges::max(times));
}

} // namespace

int main(int argc, char** argv) {
    int runs = 2000;
    int clients = 32;
    int savesEach = 100;
    int idle = 1000;
    double rowMb = 7;
    int readers = 300;
    int reads = 150;
    int largeSaves = 100;
    int devices = 4;
    bool largeOnly = false;
    bool floodsOnly = false;
    int stallSeconds = 60;
    bool unreadOnly = false;
    int nonReaders = 1000;
    int floodSeconds = 30;
    bool chatOnly = false;
    int chatLinks = 1000;
    int chatWaves = 2;
    CLI::App app("Times the server's start and its saves, on the disk of the temporary folder.");
    app.option_defaults()->always_capture_default();
    app.add_option("--runs", runs, "Saves timed for the median")->check(CLI::PositiveNumber);
    app.add_option("--clients", clients, "Clients that save at once")->check(CLI::PositiveNumber);
    app.add_option("--saves", savesEach, "Saves of each of them")->check(CLI::PositiveNumber);
    app.add_option("--idle", idle, "Idle connections beside the timed saves")->check(CLI::PositiveNumber);
    app.add_option("--row-mb", rowMb, "The large row that many clients read without reading their replies")
        ->check(CLI::PositiveNumber);
    app.add_option("--readers", readers, "Clients that ask for the large row")->check(CLI::PositiveNumber);
    app.add_option("--reads", reads, "Times that each of them asks for it")->check(CLI::PositiveNumber);
    app.add_option("--large-saves", largeSaves, "Saves of rows near 8 MB at once")->check(CLI::PositiveNumber);
    app.add_option("--non-readers", nonReaders, "Clients that ask for the largest chart and never read")
        ->check(CLI::PositiveNumber);
    app.add_option("--flood-seconds", floodSeconds, "How long players read their rows beside them")
        ->check(CLI::PositiveNumber);
    app.add_option("--devices", devices, "Devices of one player that save small columns beside his large saves")
        ->check(CLI::PositiveNumber);
    app.add_flag("--large-only", largeOnly, "Measure only the large rows");
    app.add_flag("--floods-only", floodsOnly, "Measure only beside stalled pipeliners and chart non-readers");
    app.add_option("--stall-seconds", stallSeconds, "How long a guest comes every second beside the stalled pipeliners")
        ->check(CLI::PositiveNumber);
    app.add_flag("--unread-only", unreadOnly,
                 "Measure only the rows read beside clients that never read, and prompt readers of 7 MB rows");
    bool uploadsOnly = false;
    app.add_flag("--uploads-only", uploadsOnly,
                 "Measure only the saves of 8 MB at once and those beside stalled uploads");
    app.add_flag("--chat-only", chatOnly, "Measure only the chat beside links that join two channels and never read");
    app.add_option("--chat-links", chatLinks, "Chat links that never read")->check(CLI::PositiveNumber);
    app.add_option("--chat-waves", chatWaves, "Times that they all come again over --flood-seconds")
        ->check(CLI::PositiveNumber);
    bool talkerOnly = false;
    int talkerListeners = 50;
    int talkerSeconds = 20;
    app.add_flag("--talker-only", talkerOnly, "Measure only the chat beside a talker who posts as fast as he can");
    app.add_option("--talker-listeners", talkerListeners, "Prompt listeners in the talker's channel")
        ->check(CLI::PositiveNumber);
    app.add_option("--talker-seconds", talkerSeconds, "How long the talker posts")->check(CLI::PositiveNumber);
    bool slowSavesOnly = false;
    app.add_flag("--slow-saves-only", slowSavesOnly,
                 "Measure only slow mobile saves, alone and beside trickling uploads");
    bool besideSilentOnly = false;
    app.add_flag("--beside-silent-only", besideSilentOnly,
                 "Measure only newcomers' chart reads beside sockets that only connect and come again");
    bool besideReadersOnly = false;
    app.add_flag("--beside-readers-only", besideReadersOnly, "Measure only rows read beside readers of 7 MB rows");
    CLI11_PARSE(app, argc, argv);
    if (besideSilentOnly) {
        MeasureChartNewcomersBesideSilentSockets(std::chrono::seconds(floodSeconds));
    }
    if (slowSavesOnly || besideReadersOnly || besideSilentOnly) {
        if (slowSavesOnly) {
            MeasureSlowSavesBesideTricklers(40, 0);
            MeasureSlowSavesBesideTricklers(40, 20);
        }
        if (besideReadersOnly) {
            MeasureRowsBesideLargeReaders(8, std::chrono::seconds(floodSeconds));
        }
        return EXIT_SUCCESS;
    }
    if (uploadsOnly) {
        MeasureSimultaneousLargeSaves(largeSaves);
        MeasureSavesBesideStalledUploads(9, 30);
        return EXIT_SUCCESS;
    }

    if (talkerOnly || (!chatOnly && !floodsOnly && !unreadOnly && !largeOnly)) {
        for (const int linesPerSecond : {0, 3000}) {
            MeasureChatBesideFastTalker(talkerListeners, linesPerSecond, std::chrono::seconds(talkerSeconds));
        }
    }
    if (talkerOnly) {
        return EXIT_SUCCESS;
    }
    if (chatOnly || (!floodsOnly && !unreadOnly && !largeOnly)) {
        MeasureChatBesideNonReaders(chatLinks, std::chrono::seconds(floodSeconds), chatWaves);
    }
    if (chatOnly) {
        return EXIT_SUCCESS;
    }

    if (!unreadOnly) {
        MeasureSignInBesideChartFlood<800>({.who = "stalled pipeliners", .padding = 1100, .descriptors = 1024},
                                           std::chrono::seconds(stallSeconds));
        MeasureSignInBesideChartFlood<1000>({.who = "chart non-readers"}, std::chrono::seconds(stallSeconds));
        MeasureKernelMemoryBesideNonReaders(std::chrono::seconds(10));
    }
    if (!floodsOnly) {
        MeasureRowsBesideChartNonReaders(nonReaders, reads, std::chrono::seconds(floodSeconds));
        for (const int players : {8, 12}) {
            MeasurePromptReaders(players, static_cast<size_t>(7 * kMegabyte), 10);
        }
    }
    if (floodsOnly || unreadOnly) {
        return EXIT_SUCCESS;
    }

    // Before the large rows, whose memory the process may keep for a while.
    MeasureBursts(1024 * 1024, readers, reads, 4);
    MeasureLargeRowReaders(static_cast<size_t>(rowMb * 1024 * 1024), readers, reads);
    MeasureLargeSaves(largeSaves);
    MeasureSimultaneousLargeSaves(largeSaves);
    MeasureSavesBesideStalledUploads(9, 30);
    MeasureSlowSavesBesideTricklers(40, 0);
    MeasureSlowSavesBesideTricklers(40, 20);
    MeasureRowsBesideLargeReaders(8, std::chrono::seconds(floodSeconds));
    MeasureChartNewcomersBesideSilentSockets(std::chrono::seconds(floodSeconds));
    MeasureSaveBesideDevices(devices, 20);
    if (largeOnly) {
        return EXIT_SUCCESS;
    }
    MeasureStartAndStop();
    const TemporaryFolder folder;
    const CompanionServer server({.dataFolder = folder.Path()});
    const bool isFastEnough = MeasureSave(server, folder.Path(), runs);
    MeasureBatchSaves(server.Address(), runs);
    MeasureSaveBesideIdle(server, runs, idle);
    const bool servesAll = MeasureCrowd(server, clients, savesEach);
    return isFastEnough && servesAll ? EXIT_SUCCESS : EXIT_FAILURE;
}

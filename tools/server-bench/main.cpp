// Times the server against the least that a durable save can cost on this machine: one commit and one round trip.

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

#include <CLI/CLI.hpp>
#include <arpa/inet.h>
#include <fmt/format.h>
#include <httplib.h>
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

namespace {

using namespace varnok;
using namespace varnok::server;

constexpr size_t kSaveBytes = 1024;
constexpr int kStartRuns = 20;
constexpr double kAllowedRatio = 3;

template <typename Action>
double Milliseconds(Action action) {
    const auto start = std::chrono::steady_clock::now();
    action();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double Median(std::vector<double> times) {
    std::ranges::sort(times);
    return times[times.size() / 2];
}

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
        const Json guest = Json::Parse(BodyOf(http.Post(std::string(ServerPaths::kSdkGuest))));
        const Json login = Json::Object({{"hid", guest["hid"].Dump()}, {"did", guest["did"]}, {"sk", guest["token"]}});
        const Json row = Json::Parse(Send(Form(ZRNetAPI::GM_LOGIN, login)))["returnValue"]["row"];
        identity = Json::Object({{"sk", row["sk"]}, {"usn", row["sn"]}, {"hid", guest["hid"]}, {"did", guest["did"]}});
    }

    void Probe() { BodyOf(http.Head(std::string(ServerPaths::kContentRoot))); }

    std::string SaveForm(int number) const {
        const std::string row = Row(number);
        Json fields = identity;
        fields.Set("table", "InventoryData").Set("field_data", row).Set("curtime", "0");
        return Form(ZRNetAPI::DB_UPDATE, fields.Set("token", MakeWriteToken(identity["usn"].AsLong(), "0", row)));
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

    static std::string BodyOf(const httplib::Result& result) {
        if (!result) {
            throw std::runtime_error(httplib::to_string(result.error()));
        }
        return result->body;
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
std::vector<int> OpenIdle(int port, int count) {
    rlimit limit{};
    ::getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_cur = std::min<rlim_t>(limit.rlim_max, std::max<rlim_t>(limit.rlim_cur, 2 * count + 256));
    ::setrlimit(RLIMIT_NOFILE, &limit);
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

} // namespace

int main(int argc, char** argv) {
    int runs = 2000;
    int clients = 32;
    int savesEach = 100;
    int idle = 1000;
    CLI::App app("Times the server's start and its saves, on the disk of the temporary folder.");
    app.option_defaults()->always_capture_default();
    app.add_option("--runs", runs, "Saves timed for the median")->check(CLI::PositiveNumber);
    app.add_option("--clients", clients, "Clients that save at once")->check(CLI::PositiveNumber);
    app.add_option("--saves", savesEach, "Saves of each of them")->check(CLI::PositiveNumber);
    app.add_option("--idle", idle, "Idle connections beside the timed saves")->check(CLI::PositiveNumber);
    CLI11_PARSE(app, argc, argv);

    MeasureStartAndStop();
    const TemporaryFolder folder;
    const CompanionServer server({.dataFolder = folder.Path()});
    const bool isFastEnough = MeasureSave(server, folder.Path(), runs);
    MeasureSaveBesideIdle(server, runs, idle);
    const bool servesAll = MeasureCrowd(server, clients, savesEach);
    return isFastEnough && servesAll ? EXIT_SUCCESS : EXIT_FAILURE;
}

#include <atomic>
#include <chrono>
#include <csignal>
#include <mutex>
#include <regex>
#include <thread>

#include <arpa/inet.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include "base/Json.h"
#include "base/Text.h"
#include "chat/CChatManager.h"
#include "data/Charts.h"
#include "engine/services/TrustedCertificates.h"
#include "tests/hosting/TlsProxy.h"
#include "tools/playtest/Playtest.h"

namespace varnok {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr int kRefused = 429;

/// What the shipped configuration grants each address: requests a second, and a burst beyond that pace.
struct RequestLimit {
    int rate = 0;
    int burst = 0;
};

RequestLimit ShippedRequestLimit() {
    const std::string text = ReadFile(TlsProxy::ShippedConfiguration());
    std::smatch rate;
    std::smatch burst;
    if (!std::regex_search(text, rate, std::regex(R"(rate=(\d+)r/s;)")) ||
        !std::regex_search(text, burst, std::regex(R"(burst=(\d+) nodelay;)"))) {
        throw std::runtime_error("the shipped configuration no longer limits requests by a rate and a burst");
    }
    return {std::stoi(rate[1]), std::stoi(burst[1])};
}

/// How many requests, or chat links, the shipped configuration lets one address have in hand at once in this zone.
int ShippedConnectionLimit(const std::string& zone) {
    std::smatch room;
    const std::string text = ReadFile(TlsProxy::ShippedConfiguration());
    if (!std::regex_search(text, room, std::regex(fmt::format(R"(limit_conn {} (\d+);)", zone)))) {
        throw std::runtime_error(fmt::format("the shipped configuration no longer limits what {} holds", zone));
    }
    return std::stoi(room[1]);
}

/// A client of the proxy's TLS port that trusts its authority and speaks from `source`, one of the loopback addresses.
std::unique_ptr<httplib::SSLClient> ClientFrom(const TlsProxy& proxy, const std::string& source) {
    auto client = std::make_unique<httplib::SSLClient>("localhost", proxy.Port());
    client->set_ca_cert_path(proxy.Authority().string());
    client->enable_server_certificate_verification(true);
    client->set_address_family(AF_INET);
    client->set_keep_alive(true);
    client->set_tcp_nodelay(true);
    client->set_read_timeout(15s);
    client->set_socket_options([source](int socket) {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0};
        ::inet_pton(AF_INET, source.c_str(), &address.sin_addr);
        ::bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address);
    });
    return client;
}

/// The lines of the access log that came from this address: those passed on to the server, those refused, the rest.
struct Traffic {
    int passedOn = 0;
    int refused = 0;
    int other = 0;
};

Traffic TrafficFrom(const TlsProxy& proxy, const std::string& address) {
    Traffic traffic;
    for (const std::string& line : Split(Trim(proxy.AccessLog()), '\n')) {
        if (!line.starts_with(address + " ")) {
            continue;
        }
        if (Contains(line, fmt::format(" {} -", kRefused))) {
            ++traffic.refused;
        } else if (!line.ends_with(" -")) {
            ++traffic.passedOn;
        } else {
            ++traffic.other;
        }
    }
    return traffic;
}

/// Keep-alive connections from 127.0.0.1 that each send the connectivity probe on a steady beat, a few threads
/// sharing them out, until it is stopped.
class Pinger {
public:
    Pinger(const TlsProxy& proxy, int connections, std::chrono::milliseconds beat) {
        constexpr int kThreads = 8;
        for (int t = 0; t < kThreads; ++t) {
            threads.emplace_back([this, &proxy, beat, share = connections / kThreads] { Ping(proxy, share, beat); });
        }
    }
    ~Pinger() { Stop(); }

    /// Whether each connection has been opened, and has sent its first request, within the patience.
    bool WaitUntilOpen(int connections, std::chrono::seconds patience) const {
        for (const Clock::time_point deadline = Clock::now() + patience; opened < connections;) {
            if (Clock::now() > deadline) {
                return false;
            }
            std::this_thread::sleep_for(10ms);
        }
        return true;
    }

    int64_t Sent() const { return sent; }

    /// How many requests it sent.
    int64_t Stop() {
        stopping = true;
        for (std::thread& thread : threads) {
            if (thread.joinable()) {
                thread.join();
            }
        }
        return sent;
    }

private:
    void Ping(const TlsProxy& proxy, int share, std::chrono::milliseconds beat) {
        std::vector<std::unique_ptr<httplib::SSLClient>> clients;
        for (int i = 0; i < share; ++i) {
            clients.push_back(ClientFrom(proxy, "127.0.0.1"));
            clients.back()->enable_server_certificate_verification(false);
        }
        for (const auto& client : clients) {
            client->Head("/tq/service/");
            ++sent;
            ++opened;
        }
        for (Clock::time_point round = Clock::now(); !stopping; round += beat) {
            for (const auto& client : clients) {
                client->Head("/tq/service/");
                ++sent;
            }
            std::this_thread::sleep_until(round + beat);
        }
    }

    std::atomic<bool> stopping = false;
    std::atomic<int64_t> sent = 0;
    std::atomic<int> opened = 0;
    std::vector<std::thread> threads;
};

/// A newcomer's game: he gets a guest, logs in and reads a row of his, each of which must succeed.
void SignInAsNewcomer(httplib::SSLClient& game) {
    const httplib::Result guest = game.Post("/sdk/guest", "{}", "application/json");
    ASSERT_TRUE(guest && guest->status == 200) << httplib::to_string(guest.error());
    const Json player = Json::Parse(guest->body);
    const Json device = Json::Object({{"hid", player["hid"].AsLong()}, {"did", player["did"].AsString()}});

    const auto send = [&](const std::string& command, Json fields) {
        for (const auto& [key, value] : device.Members()) {
            if (!fields.Contains(key)) {
                fields.Set(key, value);
            }
        }
        const httplib::Result answer =
            game.Post("/main.php?now=1", httplib::Params{{"request", command}, {"data", fields.Dump()}});
        EXPECT_TRUE(answer && answer->status == 200) << command << ": " << httplib::to_string(answer.error());
        const Json reply = answer ? Json::Parse(answer->body) : Json::Object();
        EXPECT_EQ(reply["message"], "Success") << command;
        return reply;
    };
    const Json row = send("GM_LOGIN", Json::Object({{"hid", std::to_string(player["hid"].AsLong())},
                                                    {"sk", player["token"].AsString()},
                                                    {"usn", 0}}))["returnValue"]["row"];
    send("DB_PRIVATE_CONTENTS",
         Json::Object({{"table", "PlayerData"}, {"usn", row["sn"].AsLong()}, {"sk", row["sk"].AsString()}}));
}

TEST(ProxyLimits, APingerFromOneAddressIsTurnedAwayWhileANewcomerFromAnotherSignsInWithinASecond) {
    constexpr int kConnections = 800;
    constexpr auto kBeat = 200ms;
    constexpr int kSignIns = 5;
    std::optional<TlsProxy> proxy;
    ASSERT_NO_THROW(proxy.emplace());
    const RequestLimit limit = ShippedRequestLimit();
    // nginx closes the pinger's connections as it sees fit, and a write to one of them must not end the test.
    std::signal(SIGPIPE, SIG_IGN);
    const Clock::time_point start = Clock::now();
    Pinger pinger(*proxy, kConnections, kBeat);
    // Its handshakes take a while on a busy machine, and only a long failure takes this long.
    ASSERT_TRUE(pinger.WaitUntilOpen(kConnections, 60s));
    // Until it has sent twice what the pace allows, so that its burst is long spent.
    for (const Clock::time_point deadline = Clock::now() + 60s; Clock::now() < deadline;) {
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        if (pinger.Sent() > 2 * (limit.burst + static_cast<int64_t>(limit.rate * (seconds + 1)))) {
            break;
        }
        std::this_thread::sleep_for(10ms);
    }
    for (int i = 0; i < kSignIns; ++i) {
        const std::unique_ptr<httplib::SSLClient> game = ClientFrom(*proxy, "127.0.0.2");
        const Clock::time_point began = Clock::now();
        SignInAsNewcomer(*game);
        EXPECT_LT(Clock::now() - began, 1s) << "sign-in " << i + 1;
        std::this_thread::sleep_for(500ms);
    }
    const int64_t sent = pinger.Stop();
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();

    const Traffic pinged = TrafficFrom(*proxy, "127.0.0.1");
    // The pace allows this many, give or take the beat of nginx's own clock.
    const int allowed = limit.burst + static_cast<int>(limit.rate * (seconds + 1));
    const std::string pace = fmt::format("of {} sent in {:.1f} s", sent, seconds);
    ASSERT_GT(sent, 2 * allowed) << "the pinger did not flood: " << pace;
    EXPECT_LE(pinged.passedOn, allowed) << pace;
    EXPECT_GT(pinged.refused, pinged.passedOn) << pace;
    const Traffic played = TrafficFrom(*proxy, "127.0.0.2");
    EXPECT_EQ(played.passedOn, 3 * kSignIns);
    EXPECT_EQ(played.refused + played.other, 0);
}

/// The requests of a start through the proxy, to the lobby and its chat link, and one more for each chart, which a
/// game whose own charts are older than the server's downloads: a newcomer's, and then the same player's coming back.
struct StartRequests {
    size_t newcomer = 0;
    size_t returning = 0;
};

StartRequests MeasureStarts(const TlsProxy& proxy) {
    TrustCertificates(proxy.Authority());
    const TemporaryFolder device;
    std::vector<size_t> counts;
    for (int start = 0; start < 2; ++start) {
        const size_t before = Split(Trim(proxy.AccessLog()), '\n').size() * start;
        {
            Playtest game(
                {.dataFolder = device.Path(), .language = LanguageState::English, .serverUrl = proxy.Address()});
            game.Enter();
            game.WaitFor("the chat's link", [] {
                std::this_thread::sleep_for(1ms);
                return CChatManager::IsChatConnect();
            });
        }
        counts.push_back(Split(Trim(proxy.AccessLog()), '\n').size() - before + AllCharts().size());
    }
    TrustCertificates({});
    return {counts[0], counts[1]};
}

/// Sends `count` probes from 127.0.0.1, shared among `connections` clients that send at once; the statuses of those
/// that were answered.
std::vector<int> Probe(const TlsProxy& proxy, size_t count, int connections) {
    std::vector<std::vector<int>> statuses(connections);
    std::vector<std::thread> clients;
    for (int c = 0; c < connections; ++c) {
        clients.emplace_back([&, c, share = (count + connections - 1) / connections] {
            const std::unique_ptr<httplib::SSLClient> client = ClientFrom(proxy, "127.0.0.1");
            for (size_t i = 0; i < share; ++i) {
                const httplib::Result answer = client->Head("/tq/service/");
                statuses[c].push_back(answer ? answer->status : 0);
            }
        });
    }
    std::vector<int> all;
    for (int c = 0; c < connections; ++c) {
        clients[c].join();
        all.insert(all.end(), statuses[c].begin(), statuses[c].end());
    }
    return all;
}

TEST(ProxyLimits, ThirtyTwoPlayersStartingAtOnceBehindOneAddressPassAndAnAddressThatGoesOnSoIsHeldToThePace) {
    constexpr int kPlayers = 32;
    // Each game holds a request or a few at once beside its chat link.
    constexpr int kAtOnce = kPlayers * 5;
    std::optional<TlsProxy> measured;
    ASSERT_NO_THROW(measured.emplace());
    const RequestLimit limit = ShippedRequestLimit();
    const StartRequests start = MeasureStarts(*measured);
    measured.reset();

    const struct {
        std::string who;
        size_t requests;
        /// Whether the address then sends as much again as fast as it can, beyond what the pace allows.
        bool goesOn;
    } crowds[] = {{"newcomers", start.newcomer, true}, {"returning players", start.returning, false}};
    for (const auto& [who, requests, goesOn] : crowds) {
        std::optional<TlsProxy> household;
        ASSERT_NO_THROW(household.emplace());
        const Clock::time_point began = Clock::now();
        const std::vector<int> together = Probe(*household, kPlayers * requests, kAtOnce);
        EXPECT_EQ(std::ranges::count(together, 200), static_cast<ptrdiff_t>(together.size()))
            << kPlayers << " " << who << "' starts of " << requests << " requests each, " << kAtOnce << " at a time";
        if (!goesOn) {
            continue;
        }
        const std::vector<int> onwards = Probe(*household, limit.burst, kAtOnce);
        const double seconds = std::chrono::duration<double>(Clock::now() - began).count();
        const auto passed = std::ranges::count(together, 200) + std::ranges::count(onwards, 200);
        EXPECT_LE(passed, limit.burst + static_cast<int>(limit.rate * (seconds + 1))) << "in " << seconds << " s";
        EXPECT_EQ(std::ranges::count(onwards, 200) + std::ranges::count(onwards, kRefused),
                  static_cast<ptrdiff_t>(onwards.size()));
    }
}

TEST(ProxyLimits, AnAddressThatHoldsAllItsRoomIsRefusedMoreUntilOneEndsWhileAnotherAddressStillGetsIn) {
    std::optional<TlsProxy> proxy;
    ASSERT_NO_THROW(proxy.emplace());
    std::signal(SIGPIPE, SIG_IGN);
    // An address's requests and its chat links each have room of their own: with both full, neither takes the other's.
    const struct Room {
        std::string zone;
        std::string heldPath;
        std::string probePath;
    } rooms[] = {{"varnok_held", "/sdk/status", "/tq/service/"},
                 {"varnok_chat", "/chat/GetChannelList.php", "/chat/GetChannelList.php"}};
    // Each holds its request as a slow upload would, or a chat link: its head has come, and its body waits.
    std::atomic<bool> released = false;
    std::atomic<int> sent = 0;
    int room = 0;
    std::vector<std::pair<std::string, int>> heldStatuses;
    std::mutex heldMutex;
    std::vector<std::thread> held;
    for (const Room& each : rooms) {
        const int size = ShippedConnectionLimit(each.zone);
        room += size;
        for (int i = 0; i < size; ++i) {
            held.emplace_back([&, path = each.heldPath] {
                const std::unique_ptr<httplib::SSLClient> client = ClientFrom(*proxy, "127.0.0.1");
                const httplib::Result answer = client->Post(
                    path, 2,
                    [&](size_t, size_t, httplib::DataSink& sink) {
                        ++sent;
                        while (!released) {
                            std::this_thread::sleep_for(1ms);
                        }
                        return sink.write("{}", 2);
                    },
                    "application/json");
                const std::scoped_lock lock(heldMutex);
                heldStatuses.emplace_back(path, answer ? answer->status : 0);
            });
        }
    }
    const auto probe = [&](const std::string& source, const std::string& path) {
        const httplib::Result answer = ClientFrom(*proxy, source)->Get(path);
        return answer ? answer->status : 0;
    };
    // Their heads all sent before the first probe, so that on a busy machine no probe takes the room of one that is
    // still on its way.
    for (const Clock::time_point deadline = Clock::now() + 10s; sent < room && Clock::now() < deadline;) {
        std::this_thread::sleep_for(1ms);
    }
    for (const Room& each : rooms) {
        int more = 200;
        for (const Clock::time_point deadline = Clock::now() + 10s; more == 200 && Clock::now() < deadline;) {
            std::this_thread::sleep_for(20ms);
            more = probe("127.0.0.1", each.probePath);
        }
        EXPECT_EQ(more, kRefused) << "with " << ShippedConnectionLimit(each.zone) << " in hand of " << each.zone;
        EXPECT_EQ(probe("127.0.0.2", each.probePath), 200) << each.zone;
    }

    released = true;
    for (std::thread& thread : held) {
        thread.join();
    }
    for (const auto& [path, status] : heldStatuses) {
        EXPECT_TRUE(status != 0 && status != kRefused) << path << " " << status;
    }
    for (const Room& each : rooms) {
        EXPECT_EQ(probe("127.0.0.1", each.probePath), 200) << each.zone;
    }
}

} // namespace
} // namespace varnok

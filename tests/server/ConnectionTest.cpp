#include <filesystem>
#include <fstream>
#include <future>

#include <fmt/format.h>
#include <linux/sock_diag.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>

#include "base/Paths.h"
#include "server/Listening.h"
#include "server/http/HttpServer.h"
#include "tests/server/RawConnection.h"
#include "tests/server/ServerTest.h"
#include "tools/server-bench/LargeRows.h"

namespace varnok::server {
namespace {

void AllowDescriptors(rlim_t wanted) {
    rlimit limit{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &limit), 0);
    if (limit.rlim_cur < wanted) {
        limit.rlim_cur = std::min(wanted, limit.rlim_max);
        ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &limit), 0);
    }
}

/// The sanitizer's allocator keeps what is freed for a while, so that memory tells nothing under it.
#ifdef __SANITIZE_ADDRESS__
constexpr bool kMeasuresMemory = false;
#else
constexpr bool kMeasuresMemory = true;
#endif

/// The resident memory of this process, which runs the server.
size_t ResidentBytes() {
    size_t pages = 0;
    std::ifstream("/proc/self/statm") >> pages >> pages;
    return pages * static_cast<size_t>(::sysconf(_SC_PAGESIZE));
}

class Connections : public ServerTest {
protected:
    /// The status of a new guest's sign-in and save while `held` stay open; 0 when it is not answered within the
    /// patience.
    int SaveBeside(std::vector<RawConnection>& held) const {
        std::future<int> save = std::async(std::launch::async, [this] { return Join().Save("PetData", "{\"z\":1}"); });
        const bool isAnswered = save.wait_for(kPatience) == std::future_status::ready;
        // Without them the save goes through in any case, so that the test ends.
        held.clear();
        const int status = save.get();
        return isAnswered ? status : 0;
    }
};

TEST_F(Connections, ASaveIsAnsweredBesideAThousandClientsThatSendNothingOrHalfAHead) {
    constexpr int kIdleClients = 1000;
    AllowDescriptors(3 * kIdleClients + 256);
    std::vector<RawConnection> idle;
    for (int i = 0; i < kIdleClients; ++i) {
        idle.emplace_back(server->Port());
        if (i % 2 == 1) {
            idle.back().Send("POST /main.php HTTP/1.1\r\nHo");
        }
    }

    EXPECT_EQ(SaveBeside(idle), 200);
}

TEST_F(Connections, ASaveIsAnsweredBesideThreeHundredClientsThatSendTheirBodiesSlowly) {
    constexpr int kSlowClients = 300;
    AllowDescriptors(3 * kSlowClients + 256);
    const std::string starts[] = {
        "POST /main.php HTTP/1.1\r\nHost: a\r\nTransfer-Encoding: chunked\r\n\r\n7\r\nreq",
        "POST /main.php HTTP/1.1\r\nHost: a\r\nExpect: 100-continue\r\nContent-Length: 100\r\n\r\n",
    };
    std::vector<RawConnection> slow;
    for (int i = 0; i < kSlowClients; ++i) {
        slow.emplace_back(server->Port()).Send(starts[i % 2]);
    }

    EXPECT_EQ(SaveBeside(slow), 200);
}

TEST_F(Connections, ASaveIsAnsweredAtOnceBesideThreeHundredClientsThatAskForChartsAndNeverRead) {
    constexpr int kReaders = 300;
    constexpr int kRequestsEach = 150;
    constexpr size_t kMaxResidentBytes = 200 * 1024 * 1024;
    constexpr size_t kLeftBehindBytes = 8 * 1024 * 1024;
    AllowDescriptors(3 * kReaders + 256);
    // A worker that waited for its reader would be held until the reply's deadline, which is set far past the save's
    // patience. Each worker keeps memory of its own once it has served, and the busier the machine the more of them
    // the pool starts; the few here, far fewer than the readers, keep too little to hide what the replies held.
    server.reset();
    server.emplace(ServerOptions{.dataFolder = folder.Path(), .connections = {.reply = 60s, .maxWorkers = 8}});
    const auto charts = std::filesystem::directory_iterator(Paths::Assets() / "charts/content/chart");
    const std::filesystem::path largest =
        std::ranges::max(charts, {}, [](const auto& entry) { return entry.file_size(); }).path();
    std::string requests;
    for (int i = 0; i < kRequestsEach; ++i) {
        requests +=
            fmt::format("GET /tq/service/info/chart/{} HTTP/1.1\r\nHost: a\r\n\r\n", largest.filename().string());
    }
    const size_t before = ResidentBytes();
    std::atomic<bool> isWatching = true;
    std::future<size_t> peak = std::async(std::launch::async, [&] {
        size_t most = 0;
        while (isWatching) {
            most = std::max(most, ResidentBytes());
            std::this_thread::sleep_for(10ms);
        }
        return most;
    });
    std::vector<RawConnection> readers;
    for (int i = 0; i < kReaders; ++i) {
        readers.emplace_back(server->Port(), 4096).Send(requests);
    }
    // Every one of them is being answered by then, the last as the others.
    EXPECT_TRUE(readers.back().HasReplied());

    // Each is sent its replies as fast as it takes them, which it never does, and no worker waits for it.
    EXPECT_EQ(SaveBeside(readers), 200);
    isWatching = false;
    const size_t most = peak.get();
    if (!kMeasuresMemory) {
        return;
    }
    EXPECT_LT(most, kMaxResidentBytes);
    // What they were still to be sent goes with them.
    const auto patience = std::chrono::steady_clock::now() + kPatience;
    while (ResidentBytes() > before + kLeftBehindBytes && std::chrono::steady_clock::now() < patience) {
        std::this_thread::sleep_for(50ms);
    }
    EXPECT_LT(ResidentBytes(), before + kLeftBehindBytes);
}

/// What the system holds of replies on the server's side of its clients' connections, for the one that holds most. The
/// server runs in this process, so that its sockets are among the process's own.
size_t MostQueuedForAClient(int port) {
    size_t most = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        const int descriptor = std::stoi(entry.path().filename().string());
        sockaddr_in address{};
        socklen_t length = sizeof address;
        // The server's side of a connection is named by the server's port, and has a peer.
        if (::getsockname(descriptor, reinterpret_cast<sockaddr*>(&address), &length) != 0 ||
            address.sin_family != AF_INET || ntohs(address.sin_port) != port ||
            ::getpeername(descriptor, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
            continue;
        }
        uint32_t memory[SK_MEMINFO_VARS] = {};
        socklen_t memoryLength = sizeof memory;
        if (::getsockopt(descriptor, SOL_SOCKET, SO_MEMINFO, memory, &memoryLength) == 0) {
            most = std::max<size_t>(most, memory[SK_MEMINFO_WMEM_QUEUED]);
        }
    }
    return most;
}

TEST_F(Connections, AClientThatAsksForChartsAndNeverReadsLeavesLittleOfItsRepliesWithTheSystem) {
    constexpr int kReaders = 20;
    constexpr int kRequestsEach = 150;
    // Left to itself, the system lets each of them leave 4 MB there.
    constexpr size_t kMostQueuedBytes = 1024 * 1024;
    constexpr auto kWatched = 3s;
    const std::string requests = LargestChartRequests(kRequestsEach);
    std::vector<RawConnection> readers;
    for (int i = 0; i < kReaders; ++i) {
        readers.emplace_back(server->Port()).Send(requests);
    }

    size_t most = 0;
    for (const auto end = std::chrono::steady_clock::now() + kWatched; std::chrono::steady_clock::now() < end;) {
        most = std::max(most, MostQueuedForAClient(server->Port()));
        std::this_thread::sleep_for(50ms);
    }
    EXPECT_GT(most, 0U);
    EXPECT_LT(most, kMostQueuedBytes);
}

TEST_F(Connections, ABadOrOversizedBodyIsRefusedAtOnce) {
    struct Case {
        std::string headers;
        std::string body;
        std::string status;
    };
    const Case cases[] = {
        {"Content-Length: 4\r\nContent-Length: 4", "", "400 Bad Request"},
        {"Content-Length: 4, 4", "", "400 Bad Request"},
        {"Content-Length: +4", "", "400 Bad Request"},
        {"Content-Length: -4", "", "400 Bad Request"},
        {"Content-Length: 0x4", "", "400 Bad Request"},
        {"Content-Length: 8388609", "request=", "413 Payload Too Large"},
        {"Content-Length: 184467440737095516160", "", "413 Payload Too Large"},
        {"Transfer-Encoding: chunked\r\nContent-Length: 4", "", "400 Bad Request"},
        {"Transfer-Encoding: chunked\r\nTransfer-Encoding: chunked", "", "400 Bad Request"},
        {"Transfer-Encoding: gzip", "", "501 Not Implemented"},
        {"Transfer-Encoding: chunked", "zz\r\n", "400 Bad Request"},
        {"Transfer-Encoding: chunked", "-4\r\n", "400 Bad Request"},
        {"Transfer-Encoding: chunked", "4\r\nreq=XY", "400 Bad Request"},
        {"Transfer-Encoding: chunked", "800001\r\n", "413 Payload Too Large"},
        {"Transfer-Encoding: chunked", "4\r\nreq=\r\n7ffffd\r\n", "413 Payload Too Large"},
        {"Expect: 100-continue\r\nContent-Length: 9000000", "", "413 Payload Too Large"},
        {"Expect: a-miracle\r\nContent-Length: 4", "", "417 Expectation Failed"},
    };
    for (const auto& [headers, body, status] : cases) {
        RawConnection client(server->Port());
        client.Send("POST /main.php HTTP/1.1\r\nHost: a\r\n" + headers + "\r\n\r\n" + body);
        // Well before the request's deadline, which is what a worker waiting for the body would reach.
        EXPECT_THAT(StatusLines(client.ReadUntilClosed(3s)), testing::ElementsAre("HTTP/1.1 " + status)) << headers;
        EXPECT_TRUE(client.isClosed) << headers;
    }
}

TEST_F(Connections, ABodyInChunksOrAfterTheInvitationIsAnsweredOnceWhole) {
    const std::string form = "Content-Type: application/x-www-form-urlencoded\r\n";
    RawConnection chunked(server->Port());
    const std::string pieces[] = {
        "POST /main.php HTTP/1.1\r\nHost: a\r\nTransfer-Encoding: chunked\r\n" + form + "\r\n7;x=1\r\nreq",
        "uest\r\n12\r\n=DB_GET_SERVERTIME\r\n",
        "0\r\nTrailing: yes\r\n\r\nHEAD /tq/service/ HTTP/1.1\r\nHost: a\r\nConnection: close\r\n\r\n",
    };
    for (const std::string& piece : pieces) {
        chunked.Send(piece);
        std::this_thread::sleep_for(50ms);
    }
    const std::string replies = chunked.ReadUntilClosed();
    EXPECT_THAT(StatusLines(replies), testing::ElementsAre("HTTP/1.1 200 OK", "HTTP/1.1 200 OK"));
    EXPECT_THAT(replies, HasSubstr(R"("message":"Success")"));

    RawConnection invited(server->Port());
    const std::string body = "request=DB_GET_SERVERTIME";
    invited.Send(
        fmt::format("POST /main.php HTTP/1.1\r\nHost: a\r\nConnection: close\r\n{}Content-Length: {}\r\n"
                    "Expect: 100-continue\r\n\r\n",
                    form, body.size()));
    EXPECT_EQ(invited.ReadUntilClosed(500ms), "HTTP/1.1 100 Continue\r\n\r\n");
    invited.Send(body);
    const std::string reply = invited.ReadUntilClosed();
    EXPECT_THAT(StatusLines(reply), testing::ElementsAre("HTTP/1.1 200 OK"));
    EXPECT_THAT(reply, HasSubstr(R"("message":"Success")"));
}

TEST_F(Connections, RequestsSentInOneWriteAreAnsweredInOrder) {
    RawConnection client(server->Port());
    client.Send(
        "GET /public/api/getTimezone HTTP/1.1\r\nHost: a\r\n\r\n"
        "GET /tq/service/info/chart/none HTTP/1.1\r\nHost: a\r\n\r\n"
        "HEAD /tq/service/ HTTP/1.1\r\nHost: a\r\nConnection: close\r\n\r\n");
    const std::string replies = client.ReadUntilClosed();
    EXPECT_THAT(StatusLines(replies),
                testing::ElementsAre("HTTP/1.1 200 OK", "HTTP/1.1 404 Not Found", "HTTP/1.1 200 OK"));
    EXPECT_TRUE(client.isClosed);
}

/// A server with limits of a test's choice.
class Limited : public testing::Test {
protected:
    void Start(const ConnectionLimits& limits) {
        server.emplace(ServerOptions{.dataFolder = folder.Path(), .connections = limits});
    }

    TemporaryFolder folder;
    std::optional<CompanionServer> server;
};

TEST_F(Limited, AClientThatIdlesOrTricklesIsCutOffWhateverItHasSent) {
    Start({.idle = 300ms, .request = 600ms});
    const std::string head = "POST /main.php HTTP/1.1\r\nHost: a\r\nContent-Length: 100\r\n\r\n";
    for (const std::string& sent : {std::string(), std::string("POST /main.php HTTP/1.1\r\nHo"), head + "request="}) {
        RawConnection client(server->Port());
        client.Send(sent);
        // One byte of a head that never ends, every 100 ms, for three times the request's deadline.
        std::string reply;
        for (int i = 0; i < 18 && !client.isClosed; ++i) {
            reply += client.ReadUntilClosed(100ms);
            if (!client.isClosed && !sent.empty() && sent.size() < head.size()) {
                client.Send("x");
            }
        }
        EXPECT_TRUE(client.isClosed) << sent;
        EXPECT_EQ(reply, "") << sent;
    }
    EXPECT_EQ(TestClient(server->Address()).Head("/tq/service/").status, 200);
}

TEST(IdleClose, ComesOnlyToAConnectionFromWhichNothingHasArrivedHoweverLateTheServerLooks) {
    // Without any idle time, every connection is past it when the server looks, as one is on a busy machine that looks
    // only after the request has arrived in time. The socket listens before the server runs, so that the first
    // request is there before the server can look.
    const int listening = ListenOn("127.0.0.1", 0, SOMAXCONN, Listener::Http);
    RawConnection client(PortOf(listening));
    client.Send("GET /first HTTP/1.1\r\nHost: a\r\n\r\n");
    ASSERT_TRUE(client.WaitUntilTaken());
    std::promise<void> firstServing;
    std::promise<void> secondSent;
    const std::shared_future<void> isSecondSent = secondSent.get_future().share();
    const HttpServer server(listening,
                            [&](const HttpRequest& request) {
                                // The next request arrives while the first is served, before its connection is idle
                                // again.
                                if (request.path == "/first") {
                                    firstServing.set_value();
                                    isSecondSent.wait_for(kPatience);
                                }
                                return HttpResponse{.contentType = "text/plain", .body = request.path};
                            },
                            {.idle = 0ms});
    ASSERT_EQ(firstServing.get_future().wait_for(kPatience), std::future_status::ready);
    client.Send("GET /second HTTP/1.1\r\nHost: a\r\n\r\n");
    const bool isSecondTaken = client.WaitUntilTaken();
    secondSent.set_value();
    ASSERT_TRUE(isSecondTaken);

    const std::string replies = client.ReadUntilClosed();
    EXPECT_THAT(StatusLines(replies), testing::ElementsAre("HTTP/1.1 200 OK", "HTTP/1.1 200 OK"));
    EXPECT_THAT(replies, HasSubstr("/second"));
    EXPECT_TRUE(client.isClosed);
}

TEST_F(Limited, BodiesPastWhatTheServerBuffersInAllAreRefusedNewestFirst) {
    Start({.maxBufferedBytes = 512 * 1024});
    // Of which half has arrived of each, past the room together: what arrived counts, not the length announced.
    const std::string body = "request=DB_GET_SERVERTIME&padding=" + std::string(1024 * 1024, 'x');
    const std::string start = fmt::format(
        "POST /main.php HTTP/1.1\r\nHost: a\r\nConnection: close\r\n"
        "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: {}\r\n\r\n{}",
        body.size(), body.substr(0, body.size() / 2));
    RawConnection older(server->Port());
    older.Send(start);
    std::this_thread::sleep_for(100ms);
    RawConnection newer(server->Port());
    newer.Send(start);
    EXPECT_THAT(StatusLines(newer.ReadUntilClosed(3s)), testing::ElementsAre("HTTP/1.1 503 Service Unavailable"));

    // A small request needs no room of the kind.
    TestClient bystander(server->Address());
    EXPECT_EQ(bystander.Post("/main.php", "request=DB_GET_SERVERTIME", "application/x-www-form-urlencoded").status,
              200);
    older.Send(body.substr(body.size() / 2));
    const std::string reply = older.ReadUntilClosed();
    EXPECT_THAT(StatusLines(reply), testing::ElementsAre("HTTP/1.1 200 OK"));
    EXPECT_THAT(reply, HasSubstr(R"("message":"Success")"));
}

TEST_F(Limited, AClientThatLeavesLargeRepliesUntakenPastWhatTheServerHoldsIsClosed) {
    constexpr int kReadings = 3;
    // More than the system lets a socket hold of what it sends, so that the reply cannot all go at once.
    constexpr size_t kRowBytes = 6 * 1024 * 1024;
    Start({.maxUnsentBytes = 512 * 1024});
    TestClient player = JoinAsGuest(server->Address());
    ASSERT_EQ(player.Save("PetData", Json::Object({{"z", std::string(kRowBytes, 'x')}}).Dump()), 200);
    std::string data;
    for (const unsigned char c :
         Json::Object({{"table", "PetData"}, {"usn", player.usn}, {"hid", player.hid}, {"did", player.did}}).Dump()) {
        data += std::isalnum(c) ? std::string(1, static_cast<char>(c)) : fmt::format("%{:02X}", c);
    }
    const std::string body = "request=DB_PRIVATE_CONTENTS&data=" + data;
    std::string readings;
    for (int i = 0; i < kReadings; ++i) {
        readings += fmt::format(
            "POST /main.php HTTP/1.1\r\nHost: a\r\nContent-Type: application/x-www-form-urlencoded\r\n"
            "Content-Length: {}\r\n\r\n{}",
            body.size(), body);
    }
    RawConnection reader(server->Port(), 4096);
    reader.Send(readings);

    // Its first reply does not fit in what may wait, and nothing that follows is sent.
    const std::vector<std::string> replies = StatusLines(reader.ReadUntilClosed());
    EXPECT_LT(replies.size(), static_cast<size_t>(kReadings));
    EXPECT_TRUE(reader.isClosed);
    EXPECT_EQ(player.StatusOf("DB_GET_SERVERTIME"), 200);
}

TEST_F(Limited, ANewClientPastTheLimitClosesTheConnectionIdleLongest) {
    constexpr size_t kMaxConnections = 8;
    Start({.maxConnections = kMaxConnections});
    std::vector<RawConnection> idle;
    for (size_t i = 0; i < kMaxConnections; ++i) {
        idle.emplace_back(server->Port());
        std::this_thread::sleep_for(10ms);
    }
    TestClient newcomer(server->Address());
    EXPECT_EQ(newcomer.Head("/tq/service/").status, 200);
    idle.front().ReadUntilClosed();
    EXPECT_TRUE(idle.front().isClosed);
    idle.back().ReadUntilClosed(100ms);
    EXPECT_FALSE(idle.back().isClosed);
}

} // namespace
} // namespace varnok::server

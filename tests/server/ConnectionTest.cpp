#include <future>

#include <sys/resource.h>

#include "tests/server/RawConnection.h"
#include "tests/server/ServerTest.h"

namespace varnok::server {
namespace {

/// The status lines of the replies, in order.
std::vector<std::string> StatusLines(const std::string& replies) {
    std::vector<std::string> lines;
    for (size_t at = replies.find("HTTP/1.1 "); at != std::string::npos; at = replies.find("HTTP/1.1 ", at + 1)) {
        lines.push_back(replies.substr(at, replies.find("\r\n", at) - at));
    }
    return lines;
}

void AllowDescriptors(rlim_t wanted) {
    rlimit limit{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &limit), 0);
    if (limit.rlim_cur < wanted) {
        limit.rlim_cur = std::min(wanted, limit.rlim_max);
        ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &limit), 0);
    }
}

using Connections = ServerTest;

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

    std::future<int> save = std::async(std::launch::async, [this] { return Join().Save("PetData", "{\"z\":1}"); });
    const bool isAnswered = save.wait_for(kPatience) == std::future_status::ready;
    // Without them the save goes through in any case, so that the test ends.
    idle.clear();
    EXPECT_TRUE(isAnswered);
    EXPECT_EQ(save.get(), 200);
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

#include <array>
#include <chrono>
#include <future>
#include <thread>

#include <fmt/format.h>

#include "tests/server/ChatServiceTest.h"
#include "tests/server/Floods.h"
#include "tools/server-bench/LargeRows.h"

namespace varnok::server {
namespace {

/// Each flood lasts this long, and honest clients come one after another beside it the whole time.
constexpr auto kFloodSpan = 30s;
/// What a flood process is given to report once its span is over.
constexpr auto kReportPatience = 20s;
/// The server's descriptors, of which a quarter less 64 go to the chat and the rest to HTTP.
constexpr rlim_t kDescriptors = 1024;

/// Suites named Slow... run in ./test.sh, and not under the sanitizers.
class SlowNewcomers : public ChatServiceTest {
protected:
    SlowNewcomers() : limit(kDescriptors) { Restart({}); }

    const DescriptorLimit limit;
};

/// Whether a new guest is signed in and has a row saved, from a device that has just come. A connection that the
/// server resets leaves an answer that cannot be read.
bool SignsInAndSaves(const std::string& address) {
    try {
        return JoinAsGuest(address).Save("PetData", "{\"z\":1}") == 200;
    } catch (const JsonError&) {
        return false;
    }
}

/// Guests who came one after another for the whole span of a flood, and those of them who were not signed in with a row
/// saved within `patience`.
struct Guests {
    int came = 0;
    int failed = 0;
};

/// What came of a flood of connections that reopen as soon as the server closes them, and of the guests beside it.
struct FloodOutcome {
    bool ran = false;
    Guests guests;
    Churn churn;
};

template <size_t count>
FloodOutcome GuestsBesideAFlood(const std::array<HeldConnection, count>& held, const std::string& address,
                                std::chrono::seconds patience) {
    const ChurnedConnections flood(held, kFloodSpan);
    if (!flood.IsRunning()) {
        return {};
    }
    Guests guests;
    for (const auto end = std::chrono::steady_clock::now() + kFloodSpan; std::chrono::steady_clock::now() < end;) {
        ++guests.came;
        std::future<bool> guest = std::async(std::launch::async, [&] { return SignsInAndSaves(address); });
        guests.failed += guest.wait_for(patience) == std::future_status::ready && guest.get() ? 0 : 1;
    }
    return {.ran = true, .guests = guests, .churn = flood.Wait(kReportPatience)};
}

TEST_F(SlowNewcomers, NoGuestIsResetWhileTwoThousandIdleSocketsReopenAsSoonAsTheServerClosesThem) {
    // Far more than the 720 connections that HTTP gets of 1024 descriptors, so that every newcomer finds it full.
    constexpr size_t kIdleSockets = 2000;
    std::array<HeldConnection, kIdleSockets> idle;
    idle.fill({server->Port()});
    // What is looked for is a reset, not a delay: each guest may take as long as the flood lasts.
    const FloodOutcome outcome = GuestsBesideAFlood(idle, server->Address(), kFloodSpan);

    ASSERT_TRUE(outcome.ran);
    EXPECT_EQ(outcome.guests.failed, 0) << "of " << outcome.guests.came;
    // Enough of them for a reset in a few hundred to show.
    EXPECT_GT(outcome.guests.came, 500);
    // The sockets did come back, again and again.
    EXPECT_GT(outcome.churn.closed, static_cast<int64_t>(10 * kIdleSockets));
}

TEST_F(SlowNewcomers, EveryGuestIsServedAtOnceWhileEightHundredPipelinersStuckOnTheirRepliesReopenAsSoonAsClosed) {
    // More than the 720 connections that HTTP gets, each asking for the largest chart far more often than the system's
    // buffers hold its replies, and never reading: the first reply that they do not take stalls, and most of what they
    // sent, padded for it, stays unread behind it.
    constexpr size_t kPipeliners = 800;
    constexpr int kRequestsEach = 150;
    constexpr size_t kPaddedRequest = 1100;
    // Far below the 30 s in which a reply must have gone, which is what a guest waited for a slot before.
    constexpr auto kAtOnce = 4s;
    const std::string requests = LargestChartRequests(kRequestsEach, kPaddedRequest);
    std::array<HeldConnection, kPipeliners> stalled;
    stalled.fill({server->Port(), requests, false});
    const FloodOutcome outcome = GuestsBesideAFlood(stalled, server->Address(), kAtOnce);

    ASSERT_TRUE(outcome.ran);
    EXPECT_EQ(outcome.guests.failed, 0) << "of " << outcome.guests.came;
    EXPECT_GT(outcome.guests.came, 10);
    // The stalled ones were closed for them, again and again.
    EXPECT_GT(outcome.churn.closed, static_cast<int64_t>(kPipeliners));
}

TEST_F(SlowNewcomers, EveryPlayerGetsInWhileLinksThatNeverSignInAndSocketsThatOnlyConnectComeBackAsSoonAsClosed) {
    // The chat's whole quarter of the descriptors in links that upgrade and stop there, and far more than it in
    // sockets that only connect.
    constexpr size_t kParkedLinks = 240;
    constexpr size_t kSilentSockets = 1100;
    constexpr int kPlayers = 60;
    std::vector<TestClient> accounts;
    for (int i = 0; i < kPlayers; ++i) {
        accounts.push_back(Join(fmt::format("Player{}", i)));
    }
    const std::string upgrade = WebSocketUpgrade();
    std::array<HeldConnection, kParkedLinks + kSilentSockets> held;
    for (size_t i = 0; i < held.size(); ++i) {
        held[i] = {server->ChatPort(), i < kParkedLinks ? std::string_view(upgrade) : std::string_view()};
    }
    const auto start = std::chrono::steady_clock::now();
    const ChurnedConnections flood(held, kFloodSpan);
    ASSERT_TRUE(flood.IsRunning());

    std::vector<std::unique_ptr<Player>> players;
    std::vector<std::string> shutOut;
    for (int i = 0; i < kPlayers; ++i) {
        std::this_thread::sleep_until(start + kFloodSpan * i / kPlayers);
        const std::string nickname = fmt::format("Player{}", i);
        Player& player = *players.emplace_back(std::make_unique<Player>(Player{std::move(accounts[i]), {}, nullptr}));
        Link(player, nickname);
        if (player.heard.connections != 1) {
            shutOut.push_back(nickname);
            continue;
        }
        JoinChannel(player, "varnok-1");
        player.link->PublishMessage("varnok-1", LineOf(nickname, "here"), true);
        Until([&] { return std::ranges::count(player.heard.lines, nickname + ": here") == 1; });
    }
    const Churn churn = flood.Wait(kReportPatience);

    EXPECT_THAT(shutOut, testing::IsEmpty());
    EXPECT_GT(churn.closed, static_cast<int64_t>(10 * kSilentSockets));
}

/// Past every chance to ask, be it from an accept or from a reply.
constexpr auto kPastEveryChance = 300ms;

/// A server that holds two HTTP connections at most.
class TwoConnections : public testing::Test {
protected:
    TemporaryFolder folder;
    CompanionServer server{ServerOptions{.dataFolder = folder.Path(), .connections = {.maxConnections = 2}}};
};

TEST_F(TwoConnections, ANewcomerClosesASocketThatSentNothingBeforeAPlayerBetweenTwoRequests) {
    RawConnection player(server.Port());
    player.Send("HEAD /tq/service/ HTTP/1.1\r\nHost: a\r\n\r\n");
    ASSERT_THAT(StatusLines(player.ReadUntilClosed(1s)), testing::ElementsAre("HTTP/1.1 200 OK"));
    RawConnection silent(server.Port());
    std::this_thread::sleep_for(kPastEveryChance);

    TestClient newcomer(server.Address());
    EXPECT_EQ(newcomer.Head("/tq/service/").status, 200);
    silent.ReadUntilClosed();
    EXPECT_TRUE(silent.isClosed);
    player.ReadUntilClosed(100ms);
    EXPECT_FALSE(player.isClosed);
}

TEST_F(TwoConnections, ANewcomerClosesAConnectionWhoseReplyHasStalledBeforeAPlayerWhoTakesHisRepliesSlowly) {
    // Padded so that much of what it sent stays unread behind the first reply, which its small buffer never takes.
    constexpr int kStalledRequests = 150;
    constexpr size_t kPaddedRequest = 1100;
    // Some 2 MB of charts, which the player takes a little at a time.
    constexpr int kPlayerRequests = 30;
    constexpr auto kBetweenReads = 50ms;
    // Past the half second after which a reply that has not moved counts as stalled.
    constexpr auto kPastStalling = 800ms;
    RawConnection stalled(server.Port(), 4096);
    stalled.Send(LargestChartRequests(kStalledRequests, kPaddedRequest));
    RawConnection player(server.Port());
    player.Send(LargestChartRequests(kPlayerRequests));
    std::future<std::string> taken = std::async(std::launch::async, [&] {
        std::string received;
        const auto patience = std::chrono::steady_clock::now() + kPatience;
        while (StatusLines(received).size() < kPlayerRequests && !player.isClosed &&
               std::chrono::steady_clock::now() < patience) {
            received += player.ReadUntilClosed(1ms);
            std::this_thread::sleep_for(kBetweenReads);
        }
        return received;
    });
    std::this_thread::sleep_for(kPastStalling);

    TestClient newcomer(server.Address());
    EXPECT_EQ(newcomer.Head("/tq/service/").status, 200);
    stalled.ReadUntilClosed();
    EXPECT_TRUE(stalled.isClosed);
    EXPECT_EQ(StatusLines(taken.get()).size(), kPlayerRequests);
    EXPECT_FALSE(player.isClosed);
}

TEST_F(ChatServiceTest, ANewcomerWaitsUntilALinkThatHasUpgradedHasHadItsChanceToSignIn) {
    Restart({.maxLinks = 1});
    const auto start = std::chrono::steady_clock::now();
    RawConnection signingIn(server->ChatPort());
    signingIn.Send(WebSocketUpgrade());
    ASSERT_TRUE(signingIn.HasReplied());

    auto ana = Enter("Ana");
    EXPECT_EQ(ana->heard.connections, 1);
    signingIn.ReadUntilClosed();
    EXPECT_TRUE(signingIn.isClosed);
    // A quarter of a second from its upgrade; those who only connect have a fiftieth from their accept.
    EXPECT_GE(std::chrono::steady_clock::now() - start, 250ms);
}

} // namespace
} // namespace varnok::server

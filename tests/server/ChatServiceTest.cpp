#include "tests/server/ChatServiceTest.h"

#include <array>
#include <atomic>
#include <chrono>
#include <csignal>
#include <fstream>
#include <future>
#include <optional>
#include <thread>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/eventfd.h>
#include <sys/wait.h>

#include "server/chat/ChatServer.h"
#include "server/store/Database.h"
#include "tests/server/Floods.h"

namespace varnok::server {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::Le;

/// Texts from Ana that no one is to hear, beside her own lines in the game's form.
std::vector<std::string> TextsNotPassedOn() {
    return {
        LineOf("Bo", "I am Bo"),               // another's name
        LineOf("Ana", "announcement", -999),   // an announcement's mark
        LineOf("Ana", "system", 486),          // a system line's
        "hello/100/1/1/Ana/0",                 // the older form
        "{\"a\":0,\"n\":\"Ana\"",              // damaged
        LineOf("Ana", std::string(2000, 'x')), // too long
    };
}

TEST_F(ChatServiceTest, EveryMemberHearsEachLineUnchangedAndInOrderAndTheSenderToo) {
    auto ana = Enter("Ana");
    auto bo = Enter("Bo");
    JoinChannel(*ana, "varnok-1");
    JoinChannel(*bo, "varnok-1");
    for (const std::string text : {"one", "two", "three"}) {
        ana->link->PublishMessage("varnok-1", LineOf("Ana", text), true);
    }
    // Two players' lines have no order between them until the server has passed the first on.
    Until([&] { return bo->heard.lines.size() == 3; });
    bo->link->PublishMessage("varnok-1", LineOf("Bo", "four"), true);
    Until([&] { return ana->heard.lines.size() == 4 && bo->heard.lines.size() == 4; });
    EXPECT_THAT(bo->heard.lines, ElementsAre("Ana: one", "Ana: two", "Ana: three", "Bo: four"));
    EXPECT_EQ(ana->heard.texts, bo->heard.texts);
    EXPECT_EQ(bo->heard.texts[0], LineOf("Ana", "one"));
}

TEST_F(ChatServiceTest, ALinkLeftUnservicedForAWhileKeepsWhatArrived) {
    auto ana = Enter("Ana");
    auto bo = Enter("Bo");
    JoinChannel(*ana, "varnok-2");
    JoinChannel(*bo, "varnok-2");
    bo->link->PublishMessage("varnok-2", LineOf("Bo", "while you slept"), true);
    std::this_thread::sleep_for(1500ms);
    Until([&] { return ana->heard.lines.size() == 1; });
    EXPECT_THAT(ana->heard.lines, ElementsAre("Bo: while you slept"));
    EXPECT_TRUE(ana->link->CanChat());
}

TEST_F(ChatServiceTest, ANewMemberHearsTheLastHundredLinesAndOnlyInItsChannel) {
    Restart({.postBurst = kUnpaced});
    auto ana = Enter("Ana");
    JoinChannel(*ana, "varnok-1");
    for (int i = 1; i <= 105; ++i) {
        ana->link->PublishMessage("varnok-1", LineOf("Ana", std::to_string(i)), true);
    }
    Until([&] { return ana->heard.lines.size() == 105; });
    auto bo = Enter("Bo");
    JoinChannel(*bo, "varnok-1");
    Until([&] { return bo->heard.lines.size() == 100; });
    EXPECT_EQ(bo->heard.lines.front(), "Ana: 6");
    EXPECT_EQ(bo->heard.lines.back(), "Ana: 105");

    auto cy = Enter("Cy");
    JoinChannel(*cy, "varnok-3");
    JoinChannel(*cy, "nowhere");
    EXPECT_THAT(cy->heard.subscriptions, ElementsAre(true, false));
    EXPECT_TRUE(cy->heard.lines.empty());
}

TEST_F(ChatServiceTest, OnlyAPlayersOwnLineInTheGamesFormIsPassedOn) {
    auto ana = Enter("Ana");
    auto bo = Enter("Bo");
    JoinChannel(*ana, "varnok-1");
    JoinChannel(*bo, "varnok-1");
    for (const std::string& text : TextsNotPassedOn()) {
        ana->link->PublishMessage("varnok-1", text, true);
    }
    ana->link->PublishMessage("varnok-2", LineOf("Ana", "not a member there"), true);
    ana->link->PublishMessage("varnok-1", LineOf("Ana", "fine"), true);
    Until([&] { return bo->heard.lines.size() == 1; });
    EXPECT_THAT(bo->heard.lines, ElementsAre("Ana: fine"));
}

TEST_F(ChatServiceTest, ASessionThatIsNotTheNicknamesIsRefused) {
    auto ana = Enter("Ana");
    auto wrongKey = Enter("Bo", "", "00000000000000000000000000000000");
    auto wrongName = Enter("Cy", "Ana");
    for (Player* player : {wrongKey.get(), wrongName.get()}) {
        EXPECT_EQ(player->heard.connections, 0);
        EXPECT_EQ(player->link->State(), ChatState::Disconnected);
        EXPECT_EQ(player->link->DisconnectedCause(), ChatDisconnectCause::InvalidAuthentication);
        EXPECT_FALSE(player->link->CanChat());
    }
    EXPECT_EQ(ana->heard.connections, 1);
}

TEST_F(ChatServiceTest, AStoreThatCannotAnswerSendsASignInAwayUnrefusedAndKeepsTheChatServing) {
    std::atomic<bool> busy = true;
    const auto answer = [&busy] {
        if (busy) {
            throw StorageError("database is locked");
        }
    };
    ChatServer chat(ChatServerOptions{
        .findSessionNickname = [&](int64_t, std::string_view) -> std::optional<std::string> {
            answer();
            return "Ana";
        },
        .takeAnnouncements = [&]() -> std::vector<std::string> {
            answer();
            return {"Back again"};
        },
    });
    auto turnedAway = Enter("Ana", {}, {}, chat.Port());
    EXPECT_EQ(turnedAway->heard.connections, 0);
    EXPECT_NE(turnedAway->link->DisconnectedCause(), ChatDisconnectCause::InvalidAuthentication);
    std::this_thread::sleep_for(1500ms); // An announcement poll meets the busy store too.

    busy = false;
    auto welcomed = Enter("Bo", "Ana", {}, chat.Port()); // The stand-in store vouches for Ana alone.
    EXPECT_EQ(welcomed->heard.connections, 1);
    JoinChannel(*welcomed, "varnok-1");
    Until([&] { return !welcomed->heard.lines.empty(); });
    EXPECT_EQ(welcomed->heard.lines[0], "Varnok: Back again");
}

TEST_F(ChatServiceTest, TheOperatorsAnnouncementReachesEveryChannel) {
    auto ana = Enter("Ana");
    auto bo = Enter("Bo");
    JoinChannel(*ana, "varnok-1");
    JoinChannel(*bo, "varnok-2");
    Console().Announce("Maintenance at noon");
    Until([&] { return ana->heard.lines.size() == 1 && bo->heard.lines.size() == 1; });
    EXPECT_EQ(bo->heard.lines[0], "Varnok: Maintenance at noon");
    EXPECT_EQ(SafeGetInt(Json::Parse(bo->heard.texts[0]), "a"), -999);
}

TEST_F(ChatServiceTest, TheChannelListNamesEveryChannelWithItsMembersInAStableOrder) {
    auto ana = Enter("Ana");
    JoinChannel(*ana, "varnok-2");
    TestClient web(fmt::format("http://127.0.0.1:{}", server->ChatPort()));
    const HttpAnswer answer =
        web.Post("/chat/GetChannelList.php?now=1", "app_id=varnok", "application/x-www-form-urlencoded");
    ASSERT_EQ(answer.status, 200);
    EXPECT_EQ(Json::Parse(answer.body)["channel_list"].Dump(),
              R"([{"name":"varnok-1","user_count":0},{"name":"varnok-2","user_count":1},)"
              R"({"name":"varnok-3","user_count":0}])");
}

} // namespace
} // namespace varnok::server

namespace varnok::server {
namespace {

TEST_F(ChatServiceTest, APrivateTextReachesOnlyItsSignedInAddresseeAndOnlyInTheGamesForm) {
    auto ana = Enter("Ana");
    auto bo = Enter("Bo");
    RawConnection notSignedIn = RawLink();
    ana->link->SendPrivateMessage("", LineOf("Ana", "to no name"), true);
    for (const std::string& text : TextsNotPassedOn()) {
        ana->link->SendPrivateMessage("Bo", text, true);
    }
    ana->link->SendPrivateMessage("Bo", LineOf("Ana", "fine"), true);
    Until([&] { return !bo->heard.privates.empty(); });
    EXPECT_THAT(bo->heard.privates, ElementsAre("Ana: fine"));
    EXPECT_EQ(notSignedIn.ReadUntilClosed(300ms), "");
}

TEST_F(ChatServiceTest, ABarredPlayerIsRefusedANewLinkAndHisOpenLinkCloses) {
    auto ana = Enter("Ana");
    auto bo = Enter("Bo");
    JoinChannel(*ana, "varnok-1");
    JoinChannel(*bo, "varnok-1");
    Console().SetBarred(ana->account.hid, "Abusive chat");

    auto again = EnterAgain(*ana, "Ana");
    EXPECT_EQ(again->heard.connections, 0);
    EXPECT_EQ(again->link->DisconnectedCause(), ChatDisconnectCause::InvalidAuthentication);
    Until([&] { return ana->heard.disconnections == 1; });
    EXPECT_EQ(ana->link->DisconnectedCause(), ChatDisconnectCause::InvalidAuthentication);
    EXPECT_EQ(MembersOf("varnok-1"), 1);
    EXPECT_EQ(bo->heard.connections, 1);
    EXPECT_EQ(bo->heard.disconnections, 0);
}

TEST_F(ChatServiceTest, AConnectionThatNeitherUpgradesNorSignsInInTimeIsClosed) {
    Restart({.upgrade = 300ms, .authentication = 300ms});
    const std::string halfAHead = WebSocketUpgrade().substr(0, 40);
    for (const std::string& sent : {std::string(), halfAHead, WebSocketUpgrade()}) {
        RawConnection client(server->ChatPort());
        client.Send(sent);
        const std::string received = client.ReadUntilClosed(3s);
        EXPECT_TRUE(client.isClosed) << sent;
        if (sent != WebSocketUpgrade()) {
            EXPECT_EQ(received, "") << sent;
        }
    }
    auto ana = Enter("Ana");
    std::this_thread::sleep_for(600ms);
    EXPECT_EQ(ana->heard.disconnections, 0);
    EXPECT_TRUE(ana->link->CanChat());
}

TEST_F(ChatServiceTest, PastTheCapANewcomerClosesTheOldestLinkNotSignedInOrIsClosedWhenAllAre) {
    Restart({.maxLinks = 3});
    auto ana = Enter("Ana");
    std::vector<RawConnection> silent;
    for (int i = 0; i < 2; ++i) {
        silent.emplace_back(server->ChatPort());
        std::this_thread::sleep_for(50ms);
    }
    auto bo = Enter("Bo");
    EXPECT_EQ(bo->heard.connections, 1);
    silent.front().ReadUntilClosed(2s);
    EXPECT_TRUE(silent.front().isClosed);
    silent.back().ReadUntilClosed(100ms);
    EXPECT_FALSE(silent.back().isClosed);

    auto cy = Enter("Cy");
    EXPECT_EQ(cy->heard.connections, 1);
    auto dee = Enter("Dee");
    EXPECT_EQ(dee->heard.connections, 0);
    EXPECT_EQ(ana->heard.disconnections + bo->heard.disconnections + cy->heard.disconnections, 0);
}

TEST_F(ChatServiceTest, PastTheCapANewcomerClosesAConnectionThatAskedForNothingBeforeOneThatIsSigningIn) {
    Restart({.maxLinks = 2});
    RawConnection signingIn = RawLink();
    RawConnection silent(server->ChatPort());
    std::this_thread::sleep_for(50ms);
    auto ana = Enter("Ana");
    EXPECT_EQ(ana->heard.connections, 1);
    silent.ReadUntilClosed(2s);
    EXPECT_TRUE(silent.isClosed);
    signingIn.ReadUntilClosed(100ms);
    EXPECT_FALSE(signingIn.isClosed);
}

TEST_F(ChatServiceTest, AReaderThatNeverReadsIsDroppedOnceTooMuchWaitsForHim) {
    Restart({.maxQueuedBytes = 64 * 1024, .fullQueue = 1s, .postBurst = kUnpaced});
    auto ana = Enter("Ana");
    JoinChannel(*ana, "varnok-1");
    const TestClient bo = Join("Bo");
    RawConnection stalled = RawLink(&bo, "Bo", 4096);
    stalled.Send(SubscribeFrame("varnok-1"));
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    while (MembersOf("varnok-1") != 2 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(10ms);
    }
    ASSERT_EQ(MembersOf("varnok-1"), 2);

    // Far more than the kernel's buffers on both sides take in, a hundred lines at a time.
    const std::string text(900, 'x');
    size_t sent = 0;
    for (; sent < 20'000 && MembersOf("varnok-1") == 2; sent += 100) {
        for (int i = 0; i < 100; ++i) {
            ana->link->PublishMessage("varnok-1", LineOf("Ana", text), true);
        }
        Until([&] { return ana->heard.lines.size() == sent + 100; });
    }
    EXPECT_EQ(MembersOnceThere("varnok-1", 1), 1);
    EXPECT_TRUE(ana->link->CanChat());
}

TEST_F(ChatServiceTest, ALinkWhoseQueueIsFullIsKeptUntilItsDeadlineAndReadsOnWhileOneThatNeverReadsIsClosedAfterIt) {
    // The deadline is far longer than sending the lines takes, also under the sanitizers.
    Restart({.maxQueuedBytes = 64 * 1024, .fullQueue = 8s, .postBurst = kUnpaced});
    auto ana = Enter("Ana");
    JoinChannel(*ana, "varnok-1");
    auto [paused, silent] = RawListeners("varnok-1", 1);

    // Some 900 KB: far more than the queue and the system's buffers on both sides take in, so that both queues fill.
    const std::string text(900, 'x');
    for (size_t sent = 0; sent < 1'000; sent += 100) {
        for (int i = 0; i < 100; ++i) {
            ana->link->PublishMessage("varnok-1", LineOf("Ana", text), true);
        }
        Until([&] { return ana->heard.lines.size() == sent + 100; });
    }
    EXPECT_EQ(MembersOf("varnok-1"), 3);
    paused.ReadUntilClosed(500ms);
    ana->link->PublishMessage("varnok-1", LineOf("Ana", "after the pause"), true);
    EXPECT_THAT(paused.ReadUntilClosed(1s), HasSubstr("after the pause"));

    EXPECT_TRUE(silent.ClosesUnread(10s));
    EXPECT_FALSE(paused.isClosed);
    EXPECT_EQ(MembersOnceThere("varnok-1", 2), 2);
    EXPECT_TRUE(ana->link->CanChat());
}

TEST_F(ChatServiceTest, PastTheQueuesBudgetTheLinkStalledLongestIsClosedAndOnlyAsManyAsItTakes) {
    Restart(
        {.maxQueuedBytes = 4 * 1024 * 1024, .fullQueue = 60s, .maxQueuedTotal = 1024 * 1024, .postBurst = kUnpaced});
    auto ana = Enter("Ana");
    const TestClient bo = Join("Bo");
    const TestClient cy = Join("Cy");
    RawConnection first = RawLink(&bo, "Bo", 4096);
    RawConnection second = RawLink(&cy, "Cy", 4096);
    // Each alone within the budget, as the server counts what its frames hold, and both together past it.
    const auto flood = [&](const std::string& to) {
        for (int i = 0; i < 400; ++i) {
            ana->link->SendPrivateMessage(to, LineOf("Ana", std::string(900, 'x')), true);
        }
    };
    flood("Bo");
    std::this_thread::sleep_for(1s);
    flood("Cy");
    EXPECT_TRUE(first.ClosesUnread(5s));
    EXPECT_FALSE(second.ClosesUnread(1s));
    EXPECT_TRUE(ana->link->CanChat());
}

TEST_F(ChatServiceTest, AnAccountsLinkPastItsFewClosesItsOldestAndNoOneElses) {
    auto ana = Enter("Ana");
    const TestClient bo = Join("Bo");
    std::vector<RawConnection> links;
    for (size_t i = 0; i <= ChatServer::kLinksPerAccount; ++i) {
        links.push_back(RawLink(&bo, "Bo"));
    }
    links.front().ReadUntilClosed(2s);
    EXPECT_TRUE(links.front().isClosed);
    for (size_t i = 1; i < links.size(); ++i) {
        links[i].ReadUntilClosed(100ms);
        EXPECT_FALSE(links[i].isClosed) << i;
    }
    EXPECT_TRUE(ana->link->CanChat());
}

/// A process of its own that opens the connections, a few at a time, and holds them until it is killed. It tells
/// `ready` once each has been accepted or closed.
template <size_t count>
pid_t HoldConnections(const std::array<HeldConnection, count>& held, int ready) {
    std::array<pollfd, count> connections{};
    if (const pid_t child = ForkClients(ready); child != 0) {
        return child;
    }
    // A few at a time, so that the server's queue of connections to accept never overflows.
    for (size_t i = 0; i < count; ++i) {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(held[i].port))};
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        connections[i] = {.fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0), .events = POLLOUT};
        ::connect(connections[i].fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
        if (i % 20 == 19) {
            const timespec pause{.tv_sec = 0, .tv_nsec = 10'000'000};
            ::nanosleep(&pause, nullptr);
        }
    }
    // A connection that the server has not accepted yet may be waiting for its handshake to be sent again.
    for (size_t settled = 0, round = 0; settled < count && round < 30; ++round) {
        ::poll(connections.data(), count, 100);
        settled = 0;
        for (size_t i = 0; i < count; ++i) {
            if (connections[i].events != 0 && connections[i].revents != 0) {
                connections[i].events = 0;
                ::send(connections[i].fd, held[i].start.data(), held[i].start.size(), MSG_NOSIGNAL);
            }
            settled += connections[i].events == 0 ? 1 : 0;
        }
    }
    const char done = 1;
    [[maybe_unused]] const ssize_t written = ::write(ready, &done, 1);
    while (true) {
        ::pause();
    }
}

TEST_F(ChatServiceTest, ASaveIsAnsweredWithinASecondBesideSlowBodiesAndSilentChatSocketsUnderALimitOf1024Descriptors) {
    // Together more than the limit: the chat's sockets alone would take every descriptor but for their budget.
    constexpr size_t kSlowBodies = 300;
    constexpr size_t kSilentChatSockets = 1100;
    const std::string_view slowStarts[] = {
        "POST /main.php HTTP/1.1\r\nHost: a\r\nTransfer-Encoding: chunked\r\n\r\n7\r\nreq",
        "POST /main.php HTTP/1.1\r\nHost: a\r\nContent-Length: 100\r\n\r\nrequest=",
    };
    const DescriptorLimit limit(1024);
    Restart({});
    TestClient player = Join("Ana");
    std::array<HeldConnection, kSlowBodies + kSilentChatSockets> held;
    for (size_t i = 0; i < held.size(); ++i) {
        held[i] =
            i < kSlowBodies ? HeldConnection{server->Port(), slowStarts[i % 2]} : HeldConnection{server->ChatPort()};
    }
    int ready[2];
    ASSERT_EQ(::pipe2(ready, O_CLOEXEC), 0);
    const pid_t holder = HoldConnections(held, ready[1]);
    ASSERT_GT(holder, 0);
    pollfd watch{.fd = ready[0], .events = POLLIN};
    EXPECT_EQ(::poll(&watch, 1, 30'000), 1);

    player.Connect(server->Address()); // on a connection of its own, as a device that comes back
    std::future<int> save = std::async(std::launch::async, [&player] { return player.Save("PetData", "{\"z\":1}"); });
    const bool isAnswered = save.wait_for(1s) == std::future_status::ready;
    // Without them the save goes through in any case, so that the test ends.
    ::kill(holder, SIGKILL);
    ::waitpid(holder, nullptr, 0);
    ::close(ready[0]);
    ::close(ready[1]);
    EXPECT_TRUE(isAnswered);
    EXPECT_EQ(save.get(), 200);
}

TEST_F(ChatServiceTest, AChatThatRanOutOfDescriptorsTakesPlayersAgainOnceOthersClose) {
    const DescriptorLimit limit(256);
    Restart({});
    TestClient ana = Join("Ana");
    std::vector<int> taken;
    for (int descriptor = ::eventfd(0, EFD_CLOEXEC); descriptor >= 0; descriptor = ::eventfd(0, EFD_CLOEXEC)) {
        taken.push_back(descriptor);
    }
    ASSERT_FALSE(taken.empty());
    ::close(taken.back());
    taken.pop_back();
    {
        // It takes the last descriptor, and leaves the chat none to accept it with.
        RawConnection unaccepted(server->ChatPort());
        std::this_thread::sleep_for(200ms);
        for (const int descriptor : taken) {
            ::close(descriptor);
        }
    }
    auto player = std::make_unique<Player>(Player{std::move(ana), {}, nullptr});
    Link(*player, "Ana");
    EXPECT_EQ(player->heard.connections, 1);
}

#ifdef __SANITIZE_ADDRESS__
constexpr bool kCountsMemory = false; // Its shadow and quarantine are memory of its own.
#else
constexpr bool kCountsMemory = true;
#endif

/// This process's resident memory.
size_t ResidentBytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:")) {
            return std::stoul(line.substr(6)) * 1024;
        }
    }
    return 0;
}

TEST_F(ChatServiceTest,
       PlayersSignInWithinASecondWhileSilentSocketsReopenAsSoonAsTheChatClosesThemUnderALimitOf1024Descriptors) {
    // Far more than the chat's quarter of the descriptors: each newcomer closes the oldest, who comes straight back.
    constexpr size_t kSilentSockets = 1100;
    constexpr int kPlayers = 20;
    constexpr auto kChurnSpan = 30s;
    constexpr auto kBetweenPlayers = 1400ms;
    const DescriptorLimit limit(1024);
    Restart({});
    std::vector<TestClient> accounts;
    for (int i = 0; i < kPlayers; ++i) {
        accounts.push_back(Join(fmt::format("Player{}", i)));
    }
    const size_t memoryBefore = ResidentBytes();
    std::array<HeldConnection, kSilentSockets> silent;
    silent.fill({server->ChatPort()});
    const ChurnedConnections churning(silent, kChurnSpan);
    ASSERT_TRUE(churning.IsRunning());

    std::vector<std::unique_ptr<Player>> players;
    std::vector<int64_t> millisecondsToWelcome;
    size_t mostMemory = 0;
    for (int i = 0; i < kPlayers; ++i) {
        std::this_thread::sleep_for(kBetweenPlayers);
        const auto start = std::chrono::steady_clock::now();
        players.push_back(std::make_unique<Player>(Player{std::move(accounts[i]), {}, nullptr}));
        Link(*players.back(), fmt::format("Player{}", i));
        if (players.back()->heard.connections == 1) {
            millisecondsToWelcome.push_back(
                std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start)
                    .count());
        }
        mostMemory = std::max(mostMemory, ResidentBytes());
    }
    const Churn churn = churning.Wait(20s);

    EXPECT_EQ(millisecondsToWelcome.size(), static_cast<size_t>(kPlayers));
    EXPECT_THAT(millisecondsToWelcome, Each(Le(1000)));
    EXPECT_LT(churn.longestOpen.count(), 11'000);
    // The sockets did come back, again and again.
    EXPECT_GT(churn.closed, static_cast<int64_t>(10 * kSilentSockets));
    if (kCountsMemory) {
        // What takes a server that starts at 22 MB to 50.
        EXPECT_LT(mostMemory - memoryBefore, 28u << 20);
    }
}

} // namespace
} // namespace varnok::server

#include <atomic>
#include <chrono>
#include <optional>
#include <thread>

#include <fmt/format.h>

#include "base/JsonValueExtention.h"
#include "engine/chat/ChatClient.h"
#include "server/chat/ChatServer.h"
#include "server/store/Database.h"
#include "tests/server/ChatRecorder.h"
#include "tests/server/ServerTest.h"

namespace varnok::server {
namespace {

using testing::ElementsAre;

class ChatServiceTest : public ServerTest {
protected:
    ChatServiceTest() {
        server.reset();
        server.emplace(ServerOptions{.dataFolder = folder.Path(), .randomSeed = 1, .chatPort = 0});
    }

    struct Player {
        TestClient account;
        ChatRecorder heard;
        std::unique_ptr<ChatClient> link;
    };

    std::unique_ptr<Player> Enter(const std::string& nickname, const std::string& claimedName = {},
                                  const std::string& key = {}, std::optional<int> chatPort = {}) {
        auto player = std::make_unique<Player>(Player{Join(nickname), {}, nullptr});
        player->link = MakeChatClient(player->heard, ChatConnectionProtocol::Udp);
        player->link->SetServerAddress(
            fmt::format("ws://127.0.0.1:{}/chat/socket", chatPort.value_or(server->ChatPort())));
        EXPECT_TRUE(player->link->Connect("varnok", "2.0.0",
                                          {claimedName.empty() ? nickname : claimedName, player->account.usn,
                                           key.empty() ? player->account.sessionKey : key}));
        players.push_back(player.get());
        Until([&] { return player->heard.connections + player->heard.disconnections > 0; });
        return player;
    }

    /// Services every link, as the game's fixed steps do, until `done` holds.
    template <class Done>
    void Until(Done done) {
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            for (Player* player : players) {
                player->link->Service();
            }
            std::this_thread::sleep_for(2ms);
        }
        ASSERT_TRUE(done());
    }

    void JoinChannel(Player& player, const std::string& channel, int history = -1) {
        const size_t before = player.heard.subscriptions.size();
        ASSERT_TRUE(player.link->Subscribe(channel, 0, history, {}));
        Until([&] { return player.heard.subscriptions.size() > before; });
    }

    std::vector<Player*> players;
};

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
    const std::string refused[] = {
        LineOf("Bo", "I am Bo"),               // another's name
        LineOf("Ana", "announcement", -999),   // an announcement's mark
        LineOf("Ana", "system", 486),          // a system line's
        "hello/100/1/1/Ana/0",                 // the older form
        "{\"a\":0,\"n\":\"Ana\"",              // damaged
        LineOf("Ana", std::string(2000, 'x')), // too long
    };
    for (const std::string& text : refused) {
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

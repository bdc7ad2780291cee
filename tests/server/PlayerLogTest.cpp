#include <mutex>

#include <gmock/gmock.h>

#include "server/PlayerLog.h"
#include "tests/server/ChatServiceTest.h"

namespace varnok::server {
namespace {

using testing::ElementsAre;
using testing::Not;

/// A server with its chat whose lines about the players are kept, as varnok-server prints them.
class PlayerLines : public ChatServiceTest {
protected:
    PlayerLines() {
        server.reset();
        server.emplace(ServerOptions{.dataFolder = folder.Path(),
                                     .clock = [this] { return now.load(); },
                                     .randomSeed = 1,
                                     .chatPort = 0,
                                     .tellPlayers =
                                         [this](const std::string& line) {
                                             const std::scoped_lock lock(mutex);
                                             told.push_back(line);
                                         }});
    }

    std::vector<std::string> Told() {
        const std::scoped_lock lock(mutex);
        return told;
    }

    /// Once `count` lines have come, or a patience far past their time; a thread of the log writes them.
    std::vector<std::string> ToldOnce(size_t count) {
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        while (Told().size() < count && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(1ms);
        }
        return Told();
    }

    std::mutex mutex;
    std::vector<std::string> told;
};

TEST_F(PlayerLines, SayWhoCameWhenOnceEachAndNoSecret) {
    const std::unique_ptr<Player> ana = Enter("Ana");
    Pass(1s);
    TestClient kai = NewDevice();
    const std::string passphrase = "open barley sesame";
    kai.Sdk("signin", Json::Object({{"provider", 3}, {"name", "kai@example"}, {"passphrase", passphrase}}));
    kai.LogIn();
    // What a player asks between his sign-ins is not told.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(kai.Save("PetData", R"({"count":1})"), 200);
        kai.Load("PetData");
    }
    Pass(1s);
    Console().SetBarred(ana->account.hid, "Abusive chat");
    EXPECT_EQ(ana->account.StatusOf("GM_LOGIN", ana->account.PlatformFields()), 403);
    EXPECT_EQ(ana->account.StatusOf("DB_PRIVATE_CONTENTS", Json::Object({{"table", "PetData"}})), 403);

    // Then a sign-in that tells, so that the lines of all before it have come.
    kai.LogIn();
    std::vector<std::string> lines = ToldOnce(7);
    EXPECT_EQ(lines.back(), "2026-01-07T12:00:02.000Z player 2 signed in");
    lines.pop_back();
    EXPECT_THAT(lines,
                ElementsAre("2026-01-07T12:00:00.000Z player 1 is new", "2026-01-07T12:00:00.000Z player 1 signed in",
                            "2026-01-07T12:00:00.000Z player 1 \"Ana\" joined the chat",
                            "2026-01-07T12:00:01.000Z player 2 is new", "2026-01-07T12:00:01.000Z player 2 signed in",
                            "2026-01-07T12:00:02.000Z player 1 \"Ana\" was turned away: he is barred"));
    const std::string all = fmt::format("{}", fmt::join(lines, "\n"));
    for (const TestClient* device : {&ana->account, &kai}) {
        for (const std::string& secret : {device->token, device->did, device->sessionKey}) {
            EXPECT_THAT(all, Not(HasSubstr(secret)));
        }
    }
    EXPECT_THAT(all, Not(HasSubstr(passphrase)));
}

TEST_F(PlayerLines, ATokenThatIsNotThePlayersIsNoSignInAndTellsNothing) {
    TestClient mira = Join("Mira");
    TestClient stranger = NewDevice();
    stranger.hid = mira.hid;
    stranger.token = "00000000000000000000000000000000";
    EXPECT_EQ(stranger.StatusOf("GM_LOGIN", stranger.PlatformFields()), 401);
    mira.LogIn();
    EXPECT_THAT(ToldOnce(3), ElementsAre(testing::EndsWith("player 1 is new"), testing::EndsWith("player 1 signed in"),
                                         testing::EndsWith("player 1 \"Mira\" signed in")));
}

} // namespace
} // namespace varnok::server

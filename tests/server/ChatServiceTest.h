#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "base/JsonValueExtention.h"
#include "engine/chat/ChatClient.h"
#include "tests/server/ChatRecorder.h"
#include "tests/server/RawConnection.h"
#include "tests/server/ServerTest.h"

namespace varnok::server {

/// What a raw link sends to join a channel without its history.
inline std::string SubscribeFrame(const std::string& channel) {
    return WebSocketText(Json::Object({{"op", "subscribe"}, {"channel", channel}, {"history", 0}}).Dump());
}

/// A server with its chat, and players who link to it with the game's own chat client.
class ChatServiceTest : public ServerTest {
protected:
    /// Far past any pace, for tests that flood the chat to see what it holds.
    static constexpr size_t kUnpaced = 1'000'000;

    ChatServiceTest() { Restart({}); }

    void Restart(const ChatLimits& limits) {
        server.reset();
        server.emplace(ServerOptions{.dataFolder = folder.Path(), .randomSeed = 1, .chatPort = 0, .chat = limits});
    }

    struct Player {
        TestClient account;
        ChatRecorder heard;
        std::unique_ptr<ChatClient> link;
    };

    std::unique_ptr<Player> Enter(const std::string& nickname, const std::string& claimedName = {},
                                  const std::string& key = {}, std::optional<int> chatPort = {}) {
        auto player = std::make_unique<Player>(Player{Join(nickname), {}, nullptr});
        if (!key.empty()) {
            player->account.sessionKey = key;
        }
        Link(*player, claimedName.empty() ? nickname : claimedName, chatPort);
        return player;
    }

    /// Another link of the player's account, as from a second device.
    std::unique_ptr<Player> EnterAgain(const Player& player, const std::string& nickname) {
        auto again = std::make_unique<Player>(Player{NewDevice(), {}, nullptr});
        again->account.usn = player.account.usn;
        again->account.sessionKey = player.account.sessionKey;
        Link(*again, nickname);
        return again;
    }

    void Link(Player& player, const std::string& nickname, std::optional<int> chatPort = {}) {
        player.link = MakeChatClient(player.heard, ChatConnectionProtocol::Udp);
        player.link->SetServerAddress(
            fmt::format("ws://127.0.0.1:{}/chat/socket", chatPort.value_or(server->ChatPort())));
        EXPECT_TRUE(player.link->Connect("varnok", "2.0.0", {nickname, player.account.usn, player.account.sessionKey}));
        players.push_back(&player);
        Until([&] { return player.heard.connections + player.heard.disconnections > 0; });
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

    /// The members of a channel, as the channel list counts them.
    int MembersOf(const std::string& channel) const {
        TestClient web(fmt::format("http://127.0.0.1:{}", server->ChatPort()));
        const HttpAnswer answer = web.Post("/chat/GetChannelList.php?now=1", "", "application/x-www-form-urlencoded");
        const Json list = Json::Parse(answer.body);
        for (const Json& entry : list["channel_list"].Elements()) {
            if (SafeGetString(entry, "name") == channel) {
                return SafeGetInt(entry, "user_count");
            }
        }
        return -1;
    }

    /// The members of a channel once they are `count`, or after a while.
    int MembersOnceThere(const std::string& channel, int count) const {
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        while (MembersOf(channel) != count && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(10ms);
        }
        return MembersOf(channel);
    }

    /// A link upgraded by hand, and signed in when given an account; it reads only when a test says so.
    RawConnection RawLink(const TestClient* account = nullptr, const std::string& nickname = {},
                          int receiveBuffer = 0) const {
        RawConnection link(server->ChatPort(), receiveBuffer);
        link.Send(WebSocketUpgrade());
        EXPECT_THAT(link.ReadUntilClosed(200ms), HasSubstr("101 Switching Protocols"));
        if (account) {
            link.Send(WebSocketText(
                Json::Object({{"op", "auth"}, {"user", nickname}, {"usn", account->usn}, {"key", account->sessionKey}})
                    .Dump()));
            EXPECT_THAT(link.ReadUntilClosed(200ms), HasSubstr("welcome"));
        }
        return link;
    }

    /// Two listeners of `channel` beside the `members` there already, on raw links of their own accounts with small
    /// windows, so that their queues fill soon; they read only when a test says so.
    std::pair<RawConnection, RawConnection> RawListeners(const std::string& channel, int members) const {
        constexpr int kSmallWindow = 4096;
        const TestClient bo = Join("Bo");
        const TestClient cy = Join("Cy");
        std::pair links{RawLink(&bo, "Bo", kSmallWindow), RawLink(&cy, "Cy", kSmallWindow)};
        for (RawConnection* link : {&links.first, &links.second}) {
            link->Send(SubscribeFrame(channel));
        }
        EXPECT_EQ(MembersOnceThere(channel, members + 2), members + 2);
        return links;
    }

    std::vector<Player*> players;
};

} // namespace varnok::server

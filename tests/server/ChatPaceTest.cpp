#include <algorithm>
#include <functional>
#include <future>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <fmt/format.h>

#include "server/chat/ChatServer.h"
#include "tests/server/ChatServiceTest.h"
#include "tests/server/ServerFrames.h"

namespace varnok::server {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

std::string Publish(const std::string& channel, const std::string& text) {
    return WebSocketText(Json::Object({{"op", "publish"}, {"channel", channel}, {"text", text}}).Dump());
}

/// The texts that the server sends a raw link until it has answered `answers` operations as done.
std::vector<Json> FramesUntilDone(RawConnection& link, size_t answers) {
    std::string bytes;
    std::vector<Json> frames;
    for (const auto deadline = std::chrono::steady_clock::now() + kPatience;
         std::chrono::steady_clock::now() < deadline && !link.isClosed;) {
        bytes += link.ReadSome(100ms);
        frames.clear();
        for (const std::string& text : TextsOf(ServerFramesOf(bytes))) {
            frames.push_back(Json::Parse(text));
        }
        if (std::ranges::count(frames, "done", [](const Json& frame) { return SafeGetString(frame, "op"); }) >=
            static_cast<ptrdiff_t>(answers)) {
            break;
        }
    }
    return frames;
}

/// What each line that a raw link was sent in `messages` frames says, in order.
std::vector<std::string> LinesOf(const std::vector<ServerFrame>& frames) {
    std::vector<std::string> lines;
    for (const std::string& text : TextsOf(frames)) {
        const Json frame = Json::Parse(text);
        if (SafeGetString(frame, "op") == "messages") {
            for (const Json& line : frame["messages"].Elements()) {
                lines.push_back(SafeGetString(Json::Parse(line.AsString()), "msg"));
            }
        }
    }
    return lines;
}

TEST_F(ChatServiceTest, PostsPastAnAccountsPaceAreEachRefusedWithANoticeToTheirLinkAndNeverSentOn) {
    Restart({.postBurst = 3, .postEvery = 1h});
    auto ana = Enter("Ana");
    auto cy = Enter("Cy");
    JoinChannel(*ana, "varnok-1");
    JoinChannel(*cy, "varnok-1");
    const TestClient bo = Join("Bo");
    RawConnection talker = RawLink(&bo, "Bo");
    std::string posts = SubscribeFrame("varnok-1");
    for (const std::string text : {"one", "two", "three", "four", "five"}) {
        posts += Publish("varnok-1", LineOf("Bo", text));
    }
    posts +=
        WebSocketText(Json::Object({{"op", "private"}, {"to", "Ana"}, {"text", LineOf("Bo", "a private one")}}).Dump());
    talker.Send(posts);

    std::vector<std::string> told;
    for (const Json& frame : FramesUntilDone(talker, 7)) {
        const std::string op = SafeGetString(frame, "op");
        if (op == "slowDown") {
            EXPECT_GT(SafeGetInt(frame, "waitMs"), 0);
            told.push_back(op + " " + SafeGetString(frame, "channel"));
        } else if (op == "messages") {
            told.push_back(SafeGetString(Json::Parse(frame["messages"][0].AsString()), "msg"));
        }
    }
    EXPECT_THAT(told, ElementsAre("one", "two", "three", "slowDown varnok-1", "slowDown varnok-1", "slowDown "));

    // His account's links share the pace: linking again gives him none back.
    RawConnection again = RawLink(&bo, "Bo");
    again.Send(SubscribeFrame("varnok-1") + Publish("varnok-1", LineOf("Bo", "again")));
    std::vector<std::string> ops;
    for (const Json& frame : FramesUntilDone(again, 2)) {
        ops.push_back(SafeGetString(frame, "op"));
    }
    EXPECT_THAT(ops, ElementsAre("subscribed", "done", "slowDown", "done"));

    // The game's own link is paced alike, and takes the notice quietly.
    Until([&] { return cy->heard.lines.size() == 3; });
    for (const std::string text : {"a", "b", "c", "d"}) {
        ana->link->PublishMessage("varnok-1", LineOf("Ana", text), true);
    }
    Until([&] { return cy->heard.lines.size() == 6; });
    cy->link->PublishMessage("varnok-1", LineOf("Cy", "after"), true);
    Until([&] { return ana->heard.lines.size() == 7 && cy->heard.lines.size() == 7; });
    EXPECT_THAT(ana->heard.lines,
                ElementsAre("Bo: one", "Bo: two", "Bo: three", "Ana: a", "Ana: b", "Ana: c", "Cy: after"));
    EXPECT_THAT(ana->heard.privates, IsEmpty());
    EXPECT_TRUE(ana->link->CanChat());
}

TEST(ChatTurns, AnotherLinksLineIsServedAfterAtMostATurnOfAPipeliningTalkersWhoseLinesAllPassInOrder) {
    constexpr int64_t kTalker = 1;
    constexpr int64_t kPlayer = 2;
    constexpr int64_t kGate = 3;
    constexpr int kLines = 200;
    // A turn takes a link's first 8 KB, some 55 of these lines: the player is served well before the talker's half.
    constexpr int kServedBefore = kLines / 2;
    const std::map<int64_t, std::string> names{{kTalker, "Tam"}, {kPlayer, "Bo"}, {kGate, "Gus"}};
    std::promise<void> held;
    std::promise<void> opened;
    const std::shared_future<void> open = opened.get_future().share();
    // The gate's sign-in holds the chat's thread, so that the talker's lines and the player's wait in the system
    // together, as they do when one link sends faster than the chat reads.
    ChatServer chat(ChatServerOptions{
        .findSessionNickname = [&](int64_t usn, std::string_view) -> std::optional<std::string> {
            if (usn == kGate) {
                held.set_value();
                open.wait();
            }
            return names.at(usn);
        },
        .limits = {.postBurst = 1'000'000},
    });
    const auto link = [&](int64_t usn) {
        RawConnection raw(chat.Port());
        raw.Send(WebSocketUpgrade());
        EXPECT_THAT(raw.ReadUntilClosed(200ms), HasSubstr("101 Switching Protocols"));
        raw.Send(
            WebSocketText(Json::Object({{"op", "auth"}, {"user", names.at(usn)}, {"usn", usn}, {"key", "k"}}).Dump()));
        return raw;
    };
    // The talker's link is the older, as a flooder's would be.
    RawConnection talker = link(kTalker);
    talker.Send(SubscribeFrame("varnok-1"));
    EXPECT_THAT(talker.ReadUntilClosed(200ms), HasSubstr("subscribed"));
    RawConnection player = link(kPlayer);
    player.Send(SubscribeFrame("varnok-1"));
    EXPECT_THAT(player.ReadUntilClosed(200ms), HasSubstr("subscribed"));
    RawConnection gate = link(kGate);
    held.get_future().wait();

    std::string lines;
    for (int i = 0; i < kLines; ++i) {
        lines += Publish("varnok-1", LineOf("Tam", fmt::format("T{}", i)));
    }
    talker.Send(lines);
    ASSERT_TRUE(talker.WaitUntilTaken());
    player.Send(Publish("varnok-1", LineOf("Bo", "mine")));
    ASSERT_TRUE(player.WaitUntilTaken());
    opened.set_value();

    std::string heard;
    for (const auto deadline = std::chrono::steady_clock::now() + kPatience;
         LinesOf(ServerFramesOf(heard)).size() < kLines + 1 && std::chrono::steady_clock::now() < deadline;) {
        heard += player.ReadSome(100ms);
    }
    std::vector<std::string> talkers = LinesOf(ServerFramesOf(heard));
    const auto mine = std::ranges::find(talkers, "mine");
    ASSERT_NE(mine, talkers.end());
    EXPECT_LT(mine - talkers.begin(), kServedBefore);
    talkers.erase(mine);
    std::vector<std::string> sent;
    for (int i = 0; i < kLines; ++i) {
        sent.push_back(fmt::format("T{}", i));
    }
    EXPECT_EQ(talkers, sent);
    EXPECT_THAT(gate.ReadUntilClosed(200ms), HasSubstr("welcome"));
}

TEST_F(ChatServiceTest, AReaderWhoseQueueStaysFullIsKeptWhileHisSystemTakesSomeAndOneThatTakesNothingIsClosed) {
    constexpr auto kFlood = 5s;
    Restart({.maxQueuedBytes = 64 * 1024, .fullQueue = 2s, .postBurst = kUnpaced});
    auto ana = Enter("Ana");
    JoinChannel(*ana, "varnok-1");
    auto [slow, silent] = RawListeners("varnok-1", 1);

    // Far more than the queue and the systems' buffers take, while the slow reader takes a little now and then.
    const std::string text(900, 'x');
    size_t sent = 0;
    for (const auto end = std::chrono::steady_clock::now() + kFlood; std::chrono::steady_clock::now() < end;) {
        for (int i = 0; i < 100; ++i) {
            ana->link->PublishMessage("varnok-1", LineOf("Ana", text), true);
        }
        sent += 100;
        Until([&] { return ana->heard.lines.size() == sent; });
        slow.ReadSome(10ms);
    }
    EXPECT_TRUE(silent.ClosesUnread(5s));
    // Once he has read what waited for him, he hears what comes as anyone does.
    slow.ReadUntilClosed(2s);
    ana->link->PublishMessage("varnok-1", LineOf("Ana", "after the flood"), true);
    EXPECT_NE(slow.ReadUntilClosed(1s).find("after the flood"), std::string::npos);
    EXPECT_FALSE(slow.isClosed);
}

TEST_F(ChatServiceTest, EveryLinkThatTheChatClosesIsToldWhyWithACodeAndAReason) {
    struct Case {
        std::string_view what;
        int code;
        /// Closes the link, or has it closed, and returns it.
        std::function<RawConnection(const TestClient&, const std::string&)> close;
    };
    const std::vector<Case> cases{
        {"a newer link of his account takes its place", 4001,
         [this](const TestClient& account, const std::string& name) {
             RawConnection oldest = RawLink(&account, name);
             std::vector<RawConnection> newer;
             for (size_t i = 0; i < ChatServer::kLinksPerAccount; ++i) {
                 newer.push_back(RawLink(&account, name));
             }
             return oldest;
         }},
        {"posts far past the pace", 4004,
         [this](const TestClient& account, const std::string& name) {
             RawConnection link = RawLink(&account, name);
             std::string posts = SubscribeFrame("varnok-1");
             for (int i = 0; i < 100; ++i) {
                 posts += Publish("varnok-1", LineOf(name, "again"));
             }
             link.Send(posts);
             return link;
         }},
        {"a binary frame", 1003,
         [this](const TestClient& account, const std::string& name) {
             RawConnection link = RawLink(&account, name);
             link.Send(std::string("\x82\x80\0\0\0\0", 6));
             return link;
         }},
        {"a frame past the longest", 1009,
         [this](const TestClient& account, const std::string& name) {
             RawConnection link = RawLink(&account, name);
             link.Send(Publish("varnok-1", std::string(ChatServer::kMaxFrameBytes, 'x')));
             return link;
         }},
        {"a session that is not his", 1008,
         [this](const TestClient& account, const std::string& name) {
             RawConnection link(server->ChatPort());
             link.Send(WebSocketUpgrade());
             link.ReadUntilClosed(200ms);
             link.Send(WebSocketText(Json::Object({{"op", "auth"},
                                                   {"user", name},
                                                   {"usn", account.usn},
                                                   {"key", "00000000000000000000000000000000"}})
                                         .Dump()));
             return link;
         }},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        const std::string name = fmt::format("Player{}", i);
        const TestClient account = Join(name);
        RawConnection link = cases[i].close(account, name);
        const std::optional<CloseTold> told = CloseOf(ServerFramesOf(link.ReadUntilClosed(5s)));
        ASSERT_TRUE(told) << cases[i].what;
        EXPECT_EQ(told->code, cases[i].code) << cases[i].what;
        EXPECT_THAT(told->reason, Not(IsEmpty())) << cases[i].what;
        EXPECT_TRUE(link.isClosed) << cases[i].what;
    }
}

TEST_F(ChatServiceTest, AQuietLinkIsPingedAndClosedWhenItAnswersNothingWhileTheGamesLinkAnswersUnservicedAndStays) {
    Restart({.pingAfter = 200ms, .unanswered = 1s});
    auto ana = Enter("Ana");
    JoinChannel(*ana, "varnok-1");
    const TestClient bo = Join("Bo");
    // A raw link answers nothing, as a phone that has left the network.
    RawConnection gone = RawLink(&bo, "Bo");

    // The game's link is not serviced meanwhile: its worker answers the pings by itself.
    const std::vector<ServerFrame> frames = ServerFramesOf(gone.ReadUntilClosed(5s));
    EXPECT_TRUE(gone.isClosed);
    EXPECT_TRUE(
        std::ranges::any_of(frames, [](const ServerFrame& frame) { return frame.opcode == ServerFrame::kPing; }));
    const std::optional<CloseTold> told = CloseOf(frames);
    ASSERT_TRUE(told);
    EXPECT_EQ(told->code, 4005);

    ana->link->PublishMessage("varnok-1", LineOf("Ana", "still here"), true);
    Until([&] { return ana->heard.lines.size() == 1; });
    EXPECT_EQ(ana->heard.disconnections, 0);
    EXPECT_TRUE(ana->link->CanChat());
}

} // namespace
} // namespace varnok::server

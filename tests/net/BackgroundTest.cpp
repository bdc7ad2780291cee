/*
 * Covers the work that goes on frame by frame behind the game: the queue of server calls, the
 * watch on the connection and the server-led clock. The tests step frames and then look at what
 * was sent or announced. Connectivity cuts the line through a flag that the interceptor reads at
 * each request, and GameClock gathers the clock's events in secondsPassed and ticks.
 */
#include "core/popups/CommonTextPopup.h"
#include "engine/Time.h"
#include "net/NetworkCheck.h"
#include "tests/net/NetTest.h"

namespace varnok {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Queue = NetTest;

TEST_F(Queue, QueuedCallsRunInOrderOneAFrameAfterTheStartUp) {
    std::vector<std::string> replies;
    const auto note = [&](const std::optional<BackendReturnObject>& reply) {
        replies.push_back(reply ? reply->GetStatusCode() : "none");
    };
    const RoutineHandle startUp = engine.Scene().Start(ZRNetManager::Instance().InitializeCoroutine());
    EXPECT_TRUE(screen.IsVisible("LoadingPopup"));
    SendQueue::Enqueue([] { return Backend::GameInfo.InsertLog("Rank", Param()); }, note);
    SendQueue::Enqueue([] { return Backend::BMember.GetUserInfo(); });
    SendQueue::Enqueue([] { return Backend::Utils.GetServerTime(); }, note);

    // Two frames finish the start-up and bring the log call's empty reply, noted as "none". The
    // third brings the server time's 200; the user info call between them has no callback and
    // leaves no note.
    Step(2);
    EXPECT_FALSE(startUp.IsRunning() || popups.isOpenPopup());
    EXPECT_THAT(replies, ElementsAre("none"));
    EXPECT_EQ(sent.size(), 1);
    Step();
    EXPECT_THAT(replies, ElementsAre("none", "200"));
}

/// A watch that probes every second, and a connection that the test can cut.
class Connectivity : public NetTest {
protected:
    Connectivity() {
        engine.Scene().Add<NetworkCheck>().checkInterval = 1;
        engine.Http().interceptor = [this](const HttpRequest&) {
            return isCut ? HttpInterception::Fail() : HttpInterception();
        };
    }

    // Steps until a probe is under way, then until it is answered. The wait is capped at one frame
    // more than a second, the probe interval, so a round without a probe ends instead of hanging.
    void AwaitProbes(int count) {
        for (int probe = 0; probe < count; ++probe) {
            for (int frame = 0; frame <= kStepsPerSecond && !engine.Http().HasPending(); ++frame) {
                Step();
            }
            guest.AwaitReplies();
        }
    }

    bool isCut = false;
};

TEST_F(Connectivity, NothingIsProbedWhileNobodyIsSignedIn) {
    // The platform has finished setting up but names no player.
    guest.identity = {.isSetup = true};
    AwaitProbes(2);
    EXPECT_THAT(sent, IsEmpty());
}

TEST_F(Connectivity, OnlyNinetyNineFailuresInARowStopTheGame) {
    isCut = true;
    AwaitProbes(1);
    EXPECT_TRUE(NetworkCheck::bDisconnect);
    EXPECT_EQ(CommonTextPopup::Instances().at(0)->text(), Message(27));

    // One success must clear the count. Without that, the first failure and the 98 below would
    // make 99 and stop the game too early.
    isCut = false;
    AwaitProbes(1);
    EXPECT_FALSE(NetworkCheck::bDisconnect);

    isCut = true;
    AwaitProbes(98);
    EXPECT_EQ(Notice(), "");
    AwaitProbes(3);
    EXPECT_EQ(Notice(), Message(11));
    EXPECT_EQ(engine.TimeScale(), 0);
    // The probes sent are 1 failed, 1 answered, 98 failed and 1 more that stops the game: 101. The
    // last two rounds send nothing.
    EXPECT_EQ(sent.size(), 101);
}

/// Notes what the game's clock announces.
class GameClock : public NetTest {
protected:
    GameClock() {
        time.timePassed.Add(guest, [this](float seconds) { secondsPassed += seconds; });
        time.ticked.Add(guest, [this](DateTime now) { ticks.push_back(now.ToString("HH:mm:ss.fff")); });
    }

    void ServerSays(std::string_view utcTime) {
        Answer(ZRNetAPI::DB_GET_SERVERTIME, Success(Json::Object({{"utcTime", utcTime}})));
    }

    CTimeManager& time = CTimeManager::Instance();
    float secondsPassed = 0;
    std::vector<std::string> ticks;
};

TEST_F(GameClock, ItTakesTheServersTimeAndTicksOnItsWholeSecondsEvenInAPause) {
    // This is 23:59:59.500 UTC on Saturday. The next tick comes half a second later, on the
    // server's whole second, and carries the clock into Sunday. A time scale of 0 must not hold it
    // up.
    ServerSays("2030-01-06T08:59:59.500+09:00");
    engine.SetTimeScale(0);
    time.InitTimeManager();

    Play(100);
    EXPECT_THAT(ticks, ElementsAre("23:59:59.500", "00:00:00.000", "00:00:01.000"));
    EXPECT_EQ(Define::GetTodayOfTheWeek(), "Sun");
    EXPECT_NEAR(secondsPassed, 1.5 + 2.0 / kStepsPerSecond, 0.001);
}

TEST_F(GameClock, AnAnswerCountsTheWholeGapAndAnUnreadableOneChangesNothing) {
    std::vector<std::string> answers;
    const auto note = [&](DateTime now) { answers.push_back(now.ToString("HH:mm:ss")); };
    clock->Skip(600);
    time.UpdateServerTime(note);
    guest.AwaitReplies();
    EXPECT_NEAR(secondsPassed, 600, 0.1);

    // The callback still runs for an unreadable answer, but with the old time: another 600 seconds
    // go by, and both the clock and the sum stay put.
    ServerSays("soon");
    clock->Skip(600);
    time.UpdateServerTime(note);
    guest.AwaitReplies();
    EXPECT_THAT(answers, ElementsAre("12:10:00", "12:10:00"));
    EXPECT_NEAR(secondsPassed, 600, 0.1);
}

TEST_F(GameClock, ItDoesNotTickUntilTheServerHasAnswered) {
    Answer(ZRNetAPI::DB_GET_SERVERTIME, R"({"statusCode":500,"message":"No"})");
    time.InitTimeManager();
    Play(2 * kStepsPerSecond);
    EXPECT_THAT(ticks, IsEmpty());
}

TEST_F(GameClock, TheResetWindowsLieAroundTheStartOfMonday) {
    struct Case {
        DateTime now;
        bool limitsReset;
        bool ranksReset;
        int dayOfNextMonday;
    };
    // 9 March is a Monday. The limits window runs from 23:58 on Sunday, inclusive, to 00:02,
    // exclusive. The ranks window is closed at 23:58, open at 00:02 and over by 06:00. On Monday
    // itself the next Monday is already the 16th.
    for (const Case& moment : std::vector<Case>{{DateTime(2026, 3, 7, 23, 59), false, false, 9},
                                                {DateTime(2026, 3, 8, 23, 57, 59), false, false, 9},
                                                {DateTime(2026, 3, 8, 23, 58), true, false, 9},
                                                {DateTime(2026, 3, 9, 0, 1, 59), true, true, 16},
                                                {DateTime(2026, 3, 9, 0, 2), false, true, 16},
                                                {DateTime(2026, 3, 9, 6), false, false, 16}}) {
        time.m_currentDateTime = moment.now;
        EXPECT_EQ(time.IsInContentLimitInitTime(), moment.limitsReset) << moment.now;
        EXPECT_EQ(time.IsInInitializingTime(), moment.ranksReset) << moment.now;
        EXPECT_EQ(time.GetRankInitiallizeRemainDateTime().Day(), moment.dayOfNextMonday) << moment.now;
    }
}

} // namespace
} // namespace varnok

/*
 * Checks when coroutines started on an object resume, what they can wait for and what ends them.
 * The routines of the fixture leave their traces in count and heard, which the tests compare after
 * a number of steps. Start runs a routine at once up to its first wait, so Count has already
 * counted 1 before any step.
 */
#include "engine/Routine.h"
#include "tests/engine/EngineTest.h"

namespace varnok {
namespace {

class Routines : public EngineTest {
protected:
    Routine Count(Wait wait) {
        while (true) {
            ++count;
            co_await wait;
        }
    }

    Task<std::string> Shout(Future<std::string> reply) {
        const std::string text = co_await reply;
        co_await NextFrame();
        co_return text + "!";
    }

    Routine Listen(Future<std::string> reply) { heard = co_await Shout(reply); }

    Routine StopSelf() {
        // This wait lets Start return and the test store the handle before it is used below.
        co_await NextFrame();
        handle.Stop();
        ++count;
        co_await NextFrame();
        ++count;
    }

    Routine WaitForCount(int wanted) {
        // Kept in a local, the condition lives in the coroutine's frame for as long as the wait
        // may call it.
        const auto reached = [this, wanted] { return count >= wanted; };
        co_await Until(reached);
        heard = "reached";
    }

    Routine Fail() {
        co_await NextFrame();
        throw std::runtime_error("no such row");
    }

    Routine CallFailing() {
        co_await Fail();
        ++count;
    }

    Object& owner = engine.Scene().Add<Object>();
    RoutineHandle handle;
    int count = 0;
    std::string heard;
};

TEST_F(Routines, RunAtOnceAndWaitWholeSteps) {
    // Waits are rounded up to whole steps of 1/60 second: 0.02 seconds are 1.2 steps and take 2.
    // The float 0.1f is slightly above 0.1 and must still take 6 steps, not 7.
    for (const auto& [seconds, steps] : {std::pair{0.1f, 6}, {0.7f, 42}, {0.001f, 1}, {0.02f, 2}}) {
        count = 0;
        handle = owner.Start(Count(Seconds(seconds)));
        Step(steps - 1);
        EXPECT_EQ(count, 1) << seconds;
        Step();
        EXPECT_EQ(count, 2) << seconds;
        handle.Stop();
    }
}

TEST_F(Routines, OnlyRealWaitsPassAtTimeScaleZero) {
    engine.SetTimeScale(0);
    owner.Start(Count(Seconds(0.1f)));
    Step(60);
    EXPECT_EQ(count, 1);
    owner.Start(Count(RealSeconds(0.1f)));
    Step(6);
    // The stopped routine still stands at 1; the other adds one at its start and one after six
    // steps.
    EXPECT_EQ(count, 3);
}

TEST_F(Routines, AwaitEachOtherRepliesAndConditions) {
    const Future<std::string> reply;
    handle = owner.Start(Listen(reply));
    Step(3);
    reply.Set("done");
    Step(2);
    EXPECT_EQ(heard, "done!");
    EXPECT_FALSE(handle.IsRunning());

    owner.Start(WaitForCount(1));
    Step();
    EXPECT_EQ(heard, "done!");
    count = 1;
    Step();
    EXPECT_EQ(heard, "reached");
}

TEST_F(Routines, EndWhenTheirOwnerIsHiddenOrGone) {
    owner.Start(Count(NextFrame()));
    owner.SetActive(false);
    owner.SetActive(true);
    Step();
    // Hiding the owner ended the routine, and showing it again does not resume it.
    EXPECT_EQ(count, 1);

    const Future<std::string> reply;
    owner.Start(Listen(reply));
    owner.Destroy();
    Step();
    reply.Set("late");
    Step(3);
    EXPECT_EQ(heard, "");
}

TEST_F(Routines, MayStopThemselves) {
    handle = owner.Start(StopSelf());
    Step(3);
    // A stopped routine runs on to its next wait and is not resumed from there, so only the first
    // count after Stop is made.
    EXPECT_EQ(count, 1);
}

TEST_F(Routines, AFailureEndsTheWholeChainAndIsReported) {
    owner.Start(CallFailing());
    Step(2);
    EXPECT_EQ(count, 0);
    // The error must be taken here, or the fixture's destructor would fail the test.
    EXPECT_THAT(TakeReportedErrors(), testing::ElementsAre("no such row"));
}

TEST_F(Routines, SteppedByHandTheyIgnoreTheirWaits) {
    Routine routine = Count(Seconds(100));
    // Nothing runs before the first Step, and each one goes on to the next wait, here without the
    // 100 seconds passing.
    EXPECT_TRUE(routine.Step());
    EXPECT_TRUE(routine.Step());
    EXPECT_EQ(count, 2);
}

} // namespace
} // namespace varnok

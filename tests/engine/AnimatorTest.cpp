/*
 * Checks on which step an Animator sends a clip's events and which changes of state it lets
 * through. The fixture gathers the event names, and EventsOf runs some steps and hands back just
 * what came during them. A step is a sixtieth of a second, so the event at 0.4 falls on step 24.
 */
#include "engine/Animator.h"
#include "engine/Time.h"
#include "tests/engine/EngineTest.h"

namespace varnok {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const AnimationClip kIdle{1, true, {}};
const AnimationClip kRun{0.5, true, {}};
const AnimationClip kSwing{1, true, {{0, "Start"}, {0.4, "Hit"}, {0.9, "End"}, {1, "Change"}}};
const AnimationClip kBlow{0.35, false, {{0.2, "Blow"}}};
// The event lies exactly on the clip's end and must still fire.
const AnimationClip kDeath{0.35, false, {{0.35, "Gone"}}};

class Animation : public EngineTest {
protected:
    Animation() {
        animator.onEvent = [this](std::string_view name) { events.emplace_back(name); };
        animator.YieldAfter("End");
    }

    std::vector<std::string> EventsOf(int steps) {
        Step(steps);
        return std::exchange(events, {});
    }

    Animator& animator = engine.Scene().Add<Animator>();
    std::vector<std::string> events;
};

TEST_F(Animation, EventsFireOnceOnTheirFrameAndTheSameStateRestartsNothing) {
    animator.SetState(kSwing);
    EXPECT_THAT(EventsOf(23), ElementsAre("Start"));
    animator.SetState(kSwing);
    EXPECT_THAT(EventsOf(1), ElementsAre("Hit"));
    EXPECT_THAT(EventsOf(35), ElementsAre("End"));
    EXPECT_THAT(EventsOf(1), ElementsAre("Change", "Start"));
}

TEST_F(Animation, AFrameAlwaysPassesAfterTheYieldingEventWithoutSlowingTheClip) {
    animator.SetState(kSwing);
    animator.SetSpeed(84);
    EXPECT_THAT(EventsOf(1), ElementsAre("Start", "Hit", "End"));
    // Each step covers 84/60 = 1.4 seconds of the clip, but the first one stops after End. What it
    // left unplayed is carried into this step.
    EXPECT_THAT(EventsOf(1), ElementsAre("Change", "Start", "Hit", "End"));

    animator.SetState(kIdle);
    animator.SetState(kSwing);
    animator.SetSpeed(11);
    // 600 steps are 10 seconds, which at speed 11 make 110 rounds with one Hit each.
    EXPECT_EQ(std::ranges::count(EventsOf(600), "Hit"), 110);
}

TEST_F(Animation, SpeedAppliesMidClipAndAClipThatWasLeftFiresNoMore) {
    animator.SetState(kSwing);
    EventsOf(12);
    animator.SetSpeed(2);
    EXPECT_THAT(EventsOf(5), IsEmpty());
    // Twelve steps covered 0.2 seconds of the clip; the 0.2 left until Hit take six steps at
    // double speed.
    EXPECT_THAT(EventsOf(1), ElementsAre("Hit"));
    animator.SetState(kRun);
    EXPECT_THAT(EventsOf(60), IsEmpty());
}

TEST_F(Animation, OnlyDeathCutsAnActionBeforeItsBlow) {
    animator.SetState(kRun);
    animator.Trigger(kBlow);
    Step(6);
    animator.SetState(kIdle);
    animator.Trigger(kBlow);
    // Neither the new state nor the second trigger restarts the action: Blow comes on step 12,
    // counted from the first trigger.
    EXPECT_THAT(EventsOf(6), ElementsAre("Blow"));
    Step(9);
    // After 21 steps, or 0.35 seconds, the action is over and the state set meanwhile takes its
    // place.
    EXPECT_EQ(animator.Now().clip, &kIdle);

    animator.Trigger(kBlow);
    animator.SetFinalState(kDeath);
    animator.Trigger(kBlow);
    animator.SetState(kRun);
    EXPECT_THAT(EventsOf(60), ElementsAre("Gone"));
}

TEST_F(Animation, NothingFiresWhileTimeStandsStill) {
    Time::SetTimeScale(0);
    animator.SetState(kSwing);
    EXPECT_THAT(EventsOf(60), IsEmpty());
}

} // namespace
} // namespace varnok

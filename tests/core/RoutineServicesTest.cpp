/*
 * Checks the shared coroutine runner, the cached waits and the curved flight by stepping the
 * engine and reading what changed. Expectations count frames at 60 to the second.
 */
#include "core/routines/CCoroutineManager.h"
#include "core/routines/Curve.h"
#include "core/routines/YieldReturnCaching.h"
#include "tests/engine/EngineTest.h"

namespace varnok {
namespace {

using RoutineServices = EngineTest;

// Adds its letter once per resume, `times` in all. The 100-second wait cannot run out in these
// tests, so a second letter shows that the runner resumes by its own rhythm and not by the wait it
// is handed.
Routine Note(std::string* diary, char letter, int times) {
    for (*diary += letter; --times > 0; *diary += letter) {
        co_await Seconds(100);
    }
}

TEST_F(RoutineServices, TheSharedRunnerStepsTheRoutineAfterOneThatEnds) {
    std::string diary;
    CCoroutineManager& runner = CCoroutineManager::Instance();
    runner.StartUpdateCoroutine_EveryFrame(Note(&diary, 'a', 1));
    runner.StartUpdateCoroutine_EveryFrame(Note(&diary, 'b', 2));
    runner.StartUpdateCoroutine_ZeroPointOne(Note(&diary, 's', 1));
    // Stopped time holds back the tenth-of-a-second list but not the every-frame one. Six frames
    // at normal speed then make up the tenth.
    engine.SetTimeScale(0);
    Step(20);
    EXPECT_EQ(diary, "abb");
    engine.SetTimeScale(1);
    Step(6);
    EXPECT_EQ(diary, "abbs");
}

TEST_F(RoutineServices, CachedWaitsAreWholeMillisecondsInSinglePrecision) {
    EXPECT_EQ(YieldReturnCaching::WaitForSeconds(0.7f).ticks, 42);
    // What lies past the millisecond is dropped: 0.1009 becomes 100 ms, exactly 6 frames.
    EXPECT_EQ(YieldReturnCaching::WaitForSeconds(0.1009f).ticks, 6);
    EXPECT_EQ(YieldReturnCaching::WaitForSeconds(-1).kind, Wait::Kind::Frame);
}

TEST_F(RoutineServices, AFlightBowsToTheSideAndEndsOnItsTargetWhenCutShort) {
    Object& owner = engine.Scene().Add<Object>();
    WorldNode& node = engine.Scene().Add<WorldNode>();
    int arrivals = 0;
    owner.Start(Curve::CurveRoutineNonAngles(node, node, {10, 0}, 1, 2.5f, [&] { ++arrivals; }));
    // Half of the one-second flight. A quadratic curve from the origin then gives x = 0.5 * 6.25 +
    // 0.25 * 10 = 5.625.
    Step(30);
    EXPECT_NEAR(node.Position().x, 5.625, 0.01); // Half way to the control point at (6.25, 2.17).
    EXPECT_NEAR(node.Position().y, 1.083, 0.01);
    // The routine runs on the owner, so it outlives the node's deactivation and can still place it
    // on the target and report one arrival.
    node.SetActive(false);
    Step(2);
    EXPECT_EQ(node.Position(), (Vec2{10, 0}));
    EXPECT_EQ(arrivals, 1);
}

} // namespace
} // namespace varnok

/*
 * Runs each camera shake step by step, measuring how far the camera swings and when it last stood
 * away from its origin. A second start during a shake must change nothing.
 */
#include "core/CSoundManager.h"
#include "engine/services/Preferences.h"
#include "tests/engine/EngineTest.h"
#include "widgets/effects/CameraShake.h"

namespace varnok {
namespace {

class CameraShakes : public EngineTest {
protected:
    // Vibration is switched on in the preferences before a shake starts.
    CameraShakes() { Prefs().SetInt(CSoundManager::kVibrationKey, 1); }

    World& world = engine.Scene().Add<World>(Node::Of(Layer::World));
    Camera& camera = world.MainCamera();
    CameraShake& shake = world.Add<CameraShake>(camera);
};

TEST_F(CameraShakes, EveryShakeSwingsTheCameraVisiblyAndLeavesItAtRestWhenItsStepsAreOver) {
    struct Case {
        void (*start)(CameraShake&);
        float strength;
        int steps; ///< Each shake lasts whole steps: 0.07 s takes five.
    };
    const Case cases[] = {
        {[](CameraShake& it) { it.Shake_One(); }, 0.2f, 6},
        {[](CameraShake& it) { it.Shake_Three(); }, 0.2f, 3 * 5},
        {[](CameraShake& it) { it.RaidShake(); }, 1, 12},
        {[](CameraShake& it) { it.RaidAttackShake(); }, 1, 3 * 18},
    };
    for (const Case& each : cases) {
        each.start(shake);
        each.start(shake); // Dropped: the first goes on.
        float widest = 0;
        int lastMoved = 0;
        // The 30 extra steps would show a shake that runs too long or was queued twice.
        for (int step = 1; step <= each.steps + 30; ++step) {
            Step();
            widest = std::max(widest, std::abs(camera.Position().x));
            lastMoved = camera.Position() == Vec2{} ? lastMoved : step;
        }
        EXPECT_GT(widest, each.strength / 4) << each.steps;
        // The last step itself brings the camera home, so a shake of 6 steps last moves it at step
        // 5.
        EXPECT_EQ(lastMoved, each.steps - 1);
    }
}

} // namespace
} // namespace varnok

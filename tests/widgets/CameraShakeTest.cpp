#include "core/CSoundManager.h"
#include "engine/services/Preferences.h"
#include "tests/engine/EngineTest.h"
#include "widgets/effects/CameraShake.h"

namespace varnok {
namespace {

class CameraShakes : public EngineTest {
protected:
    CameraShakes() { Prefs().SetInt(CSoundManager::kVibrationKey, 1); }

    World& world = engine.Scene().Add<World>(Node::Of(Layer::World));
    Camera& camera = world.MainCamera();
    CameraShake& shake = world.Add<CameraShake>(camera);
};

TEST_F(CameraShakes, EveryShakeSwingsTheCameraVisiblyAndLeavesItAtRestWhenItsStepsAreOver) {
    struct Case {
        void (CameraShake::*start)();
        float strength;
        int steps; ///< Each shake lasts whole steps: 0.07 s takes five.
    };
    for (const auto& [start, strength, steps] : {Case{&CameraShake::Shake_One, 0.2f, 6},
                                                 {&CameraShake::Shake_Three, 0.2f, 3 * 5},
                                                 {&CameraShake::RaidShake, 1, 12},
                                                 {&CameraShake::RaidAttackShake, 1, 3 * 18}}) {
        (shake.*start)();
        (shake.*start)(); // Dropped: the first goes on.
        float widest = 0;
        int lastMoved = 0;
        for (int step = 1; step <= steps + 30; ++step) {
            Step();
            widest = std::max(widest, std::abs(camera.Position().x));
            lastMoved = camera.Position() == Vec2{} ? lastMoved : step;
        }
        EXPECT_GT(widest, strength / 4) << steps;
        EXPECT_EQ(lastMoved, steps - 1);
    }
}

} // namespace
} // namespace varnok

/*
 * Grows a burst inside a holder scaled to 3 and reads pixels from the screen to see that its shape
 * is painted at the final size.
 */
#include "engine/view/Inspector.h"
#include "tests/engine/EngineTest.h"
#include "widgets/effects/Burst.h"

namespace varnok {
namespace {

/// A world at sixty canvas pixels to the unit.
class Bursts : public EngineTest {
protected:
    // Half the height of 360 pixels shows 6 units, hence 60 pixels each.
    Bursts() { world.MainCamera().SetSize(6); }

    World& world = engine.Scene().Add<World>(Node::Of(Layer::World));
    Inspector screen{engine.GetDisplay()};
};

TEST_F(Bursts, OneThatGrowsFromNothingIsPaintedAtTheSizeOfWhatHoldsIt) {
    WorldNode& holder = world.Add<WorldNode>();
    holder.SetScale({3, 3}); // The square's 180 pixels a side, with corners rounded over some 25.
    Burst& burst = holder.Add<Burst>();
    burst.SetColor(Color::Rgb(0xFF0000));
    burst.Play("Kit/White", {.seconds = 10, .fromScale = {0, 1}, .fadesFrom = 1}, {});
    // The limit of 600 steps ends the loop if the burst never grows.
    for (int step = 0; step < 600 && burst.Scale().x < 0.9f; ++step) {
        Step();
    }
    ASSERT_GE(burst.Scale().x, 0.9f);
    const float halfWidth = 90 * burst.Scale().x;
    EXPECT_EQ(screen.ColorAt({640, 360}), Color::Rgb(0xFF0000));
    // The point lies 6 pixels inside both edges, within the rounding of the corner.
    EXPECT_EQ(screen.ColorAt({640 - halfWidth + 6, 360 - 84}), kBlack) << "a rounded corner";
    EXPECT_EQ(screen.ColorAt({640 - halfWidth + 6, 360}), Color::Rgb(0xFF0000)) << "the middle of a side";
}

} // namespace
} // namespace varnok

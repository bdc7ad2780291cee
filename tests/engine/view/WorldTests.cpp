/*
 * Places plain squares in a world and reads single canvas pixels to check where they land, which
 * one is on top and how their edges blend. The fixture fixes the scale, so expected pixels can be
 * worked out by hand: world (0, 0) under an unmoved camera is canvas (640, 360), and canvas y
 * grows downwards while world y grows upwards.
 */
#include <cmath>
#include <numbers>

#include "engine/view/World.h"
#include "tests/engine/view/ViewTest.h"

namespace varnok {
namespace {

constexpr Color kRed = Color::Rgb(0xFF0000);
constexpr Color kBlue = Color::Rgb(0x0000FF);

/// A world at sixty canvas pixels to the unit.
class Worlds : public ViewTest {
protected:
    // The size is half the visible height in units: 720 pixels / (2 * 6) = 60.
    Worlds() { world.MainCamera().SetSize(6); }

    /// A white square of one unit.
    static WorldSprite& AddSquare(Object& parent, Color tint) {
        WorldSprite& square = parent.Add<WorldSprite>("Kit/White");
        square.SetColor(tint);
        return square;
    }

    World& world = engine.Scene().Add<World>(Node::Of(Layer::World));
};

TEST_F(Worlds, ASpriteIsDrawnWhereItsParentsAndTheCameraPutIt) {
    WorldNode& arm = world.Add<WorldNode>();
    arm.SetPosition({1, 0});
    arm.SetRotation(90);
    arm.SetScale({2, 2});
    WorldSprite& hand = AddSquare(arm, kRed);
    hand.SetPosition({1, 0});
    world.MainCamera().SetPosition({-1, 0});

    // Scaled to (2, 0), turned to (0, 2), moved to (1, 2). Seen from (-1, 0) that is (2, 2) units,
    // or 640 + 120 and 360 - 120. Pixel 810 is red only if the arm's scale counts: the square then
    // reaches 60 pixels from 760, not 30.
    EXPECT_EQ(hand.WorldPosition(), (Vec2{1, 2}));
    EXPECT_EQ(world.ToCanvas({1, 2}), (Vec2{760, 240}));
    EXPECT_EQ(screen.ColorAt({810, 240}), kRed);

    hand.SetWorldPosition({-1, 0});
    EXPECT_EQ(screen.ColorAt({810, 240}), kBlack);
    EXPECT_EQ(screen.ColorAt({640, 360}), kRed);
    arm.SetActive(false);
    EXPECT_EQ(screen.ColorAt({640, 360}), kBlack);
}

TEST_F(Worlds, SortingOrdersAddUpAndTheTreeBreaksTies) {
    WorldNode& group = world.Add<WorldNode>();
    WorldSprite& red = AddSquare(group, kRed);
    AddSquare(world, kBlue).SetSortingOrder(2);

    red.SetSortingOrder(2);
    EXPECT_EQ(screen.ColorAt({640, 360}), kBlue);
    // 1 + 2 = 3 now beats blue's 2; before, both had 2 and blue, added later, won.
    group.SetSortingOrder(1);
    EXPECT_EQ(screen.ColorAt({640, 360}), kRed);

    red.SetFill(0.25f);
    red.SetFlash(kWhite);
    // A quarter of the 60 pixels from 610 ends at 625, so 618 is covered and 640 shows the blue
    // below.
    EXPECT_EQ(screen.ColorAt({618, 360}), kWhite);
    EXPECT_EQ(screen.ColorAt({640, 360}), kBlue);

    world.Destroy();
    Step();
    EXPECT_EQ(screen.ColorAt({640, 360}), kBlack);
}

TEST_F(Worlds, AStretchedSoftSpriteBlendsEachOfItsRowsOnce) {
    WorldSprite& glow = AddSquare(world, kRed);
    glow.SetSoft(true);
    glow.SetAlpha(0.5f);
    glow.SetScale({-3.3f, 2.07f}); // Mirrored, from row 298 to row 421.
    const Color blended = screen.ColorAt({640, 360});
    EXPECT_NEAR(blended.r, 128, 2);
    for (float y = 302; y < 418; ++y) {
        // A row blended twice would hold about 191 of red, not 128.
        ASSERT_EQ(screen.ColorAt({700, y}), blended) << y;
    }
    EXPECT_EQ(screen.ColorAt({700, 424}), kBlack);
}

TEST_F(Worlds, ATurnedSoftSpriteCoversItsOwnShapeAndNothingElse) {
    WorldSprite& glow = AddSquare(world, kRed);
    glow.SetSoft(true);
    glow.SetScale({3, 3}); // 180 pixels a side, of which the outermost three on each are clear.
    glow.SetRotation(30);
    const auto along = [](float angle, float distance) {
        const float radians = angle * std::numbers::pi_v<float> / 180;
        return Vec2{640 + distance * std::cos(radians), 360 - distance * std::sin(radians)};
    };
    for (const float angle : {30.0f, 120.0f, 210.0f, 300.0f}) { // The middles of its sides.
        // Half a side is 90 pixels, solid up to 87.
        EXPECT_EQ(screen.ColorAt(along(angle, 83)), kRed) << angle;
        EXPECT_EQ(screen.ColorAt(along(angle, 92)), kBlack) << angle;
    }
    EXPECT_EQ(screen.ColorAt(along(75, 105)), kRed) << "towards a corner";
    // This is 15 degrees off a side's middle, so 111 pixels out from it, past 90; an unturned
    // square would cover the point.
    EXPECT_EQ(screen.ColorAt(along(45, 115)), kBlack) << "beside a corner";

    glow.SetAlpha(0.5f);
    glow.SetRotation(-170);
    const Color blended = screen.ColorAt({640, 360});
    EXPECT_NEAR(blended.r, 128, 2);
    EXPECT_EQ(screen.ColorAt(along(-170, 83)), blended);
    EXPECT_EQ(screen.ColorAt(along(-170, 92)), kBlack);
}

TEST_F(Worlds, ATiledSpriteLeavesNoGapFarAlongTheMapOrWhileZooming) {
    WorldSprite& strip = world.Add<WorldSprite>("Kit/Dock");
    strip.SetTiled(true);
    strip.SetFlash(kWhite);
    world.MainCamera().SetPosition({5000.3f, 0});
    for (const float size : {6.0f, 6.37f}) {
        world.MainCamera().SetSize(size);
        // Each of the first 130 pixels, over two units, to catch a thin seam; sparse samples after
        // that.
        for (float x = 0; x < 1280; x += x < 130 ? 1 : 127) {
            ASSERT_GT(screen.ColorAt({x, 360}).r, 200) << size << " at " << x;
        }
    }
}

} // namespace
} // namespace varnok

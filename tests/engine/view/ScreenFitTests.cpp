/*
 * Checks how a screen's shape sets the canvas size and the resolution state, and how a safe area
 * narrows a template's root. Sizes go in as screen pixels and come out as canvas pixels.
 */
#include "engine/view/ScreenFit.h"
#include "tests/engine/view/ViewTest.h"

namespace varnok {
namespace {

using Screens = ViewTest;

TEST_F(Screens, TheWholeLayoutShowsOnEveryShape) {
    struct Case {
        Vec2 screen;
        eResolutionState state;
        Vec2 canvas;
    };
    using enum eResolutionState;
    // The canvas starts from 1280 by 720 and grows along one side: 1400 by 800 keeps the width and
    // gets 1280 * 800 / 1400 = 731.43 in height. Growth is capped at 960 high and 1600 wide, as
    // the square and the 3000 by 720 screen show.
    for (const Case& shape : {Case{{1920, 1080}, BasicSize, {1280, 720}},
                              {{1400, 800}, BasicSize, {1280, 731.43f}},
                              {{1900, 1000}, BasicSize, {1368, 720}},
                              {{1700, 1000}, PadSize, {1280, 752.94f}},
                              {{1024, 768}, PadSize, {1280, 960}},
                              {{800, 800}, PadSize, {1280, 960}},
                              {{2000, 1000}, LongSize, {1440, 720}},
                              {{3000, 720}, LongSize, {1600, 720}}}) {
        screen.Resize(static_cast<int>(shape.screen.x), static_cast<int>(shape.screen.y));
        EXPECT_EQ(ResolutionState(engine.GetDisplay().ScreenSize()), shape.state) << shape.screen.x;
        EXPECT_NEAR(Node::Of(Layer::Popups).Size().x, shape.canvas.x, 0.01) << shape.screen.x;
        EXPECT_NEAR(Node::Of(Layer::Popups).Size().y, shape.canvas.y, 0.01) << shape.screen.x;
    }
}

TEST_F(Screens, ASafeAreaKeepsClearOfACutoutAtTheSidesOnly) {
    Define({{"Hud", "SafeArea {}"}});
    const Node hud = Show("Hud").Root();
    screen.Resize(2560, 1440);

    // At two screen pixels to one of the canvas, 256 becomes 128 and 2176 becomes 1088. The 40
    // pixels at the top are ignored.
    engine.GetDisplay().SetSafeArea({{256, 40}, {2176, 1400}});
    EXPECT_EQ(hud.Bounds().position, (Vec2{128, 0}));
    EXPECT_EQ(hud.Size(), (Vec2{1088, 720}));
    engine.GetDisplay().SetSafeArea({});
    EXPECT_EQ(hud.Size(), kCanvasSize);
}

} // namespace
} // namespace varnok

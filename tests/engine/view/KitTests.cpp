/*
 * Renders the sample of the components at three screen shapes, saves a picture of each, and fails
 * when a text overflows its box. A dialog is then drawn for its picture alone.
 */
#include "tests/engine/view/ViewTest.h"

namespace varnok {
namespace {

using Kit = ViewTest;

// With VARNOK_KIT_PICTURES set to a folder, the pictures are kept there to look at.
TEST_F(Kit, EveryComponentDrawsOnEveryShapeOfScreenWithItsTextsInsideTheirBoxes) {
    const char* kept = std::getenv("VARNOK_KIT_PICTURES");
    const std::filesystem::path folder = kept ? kept : root.Path();
    Show("KitSample");
    for (const auto& [width, height] : {std::pair(1280, 720), {2000, 900}, {1024, 768}}) {
        screen.Resize(width, height);
        // The width names the picture, so two shapes of equal width would overwrite each other.
        screen.Screenshot(folder / fmt::format("kit-{}.png", width));
        for (const NodeReport& node : screen.Dump()) {
            EXPECT_FALSE(node.overflows) << node.path;
        }
    }
    Define({{"Question", R"(Dialog { title: "Notice"; TextButton { anchors.bottom: parent.bottom; text: "OK" } })"}});
    Show("Question");
    screen.Screenshot(folder / "kit-dialog.png");
}

} // namespace
} // namespace varnok

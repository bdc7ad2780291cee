/*
 * Plays the opening story through its popup and checks page turning, automatic timing, a single
 * ending and rereading from the gallery. Open marks the story unseen and starts it with a callback
 * that notes the popup on top at the end. Page reads the visible page back from the screen, so the
 * checks rest on what is drawn.
 */
#include "tests/play/PlayTest.h"
#include "widgets/CutScenePopup.h"

namespace varnok {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

/// The opening story, of three pages, as if it had not been seen.
class CutScene : public PlayTest {
protected:
    void Open(bool isAutomatic) {
        game.Enter();
        // A story already checked ends at once without a popup, so the mark is cleared before the
        // start.
        user().dicCutSceneDatas.At("CutScene_Intro").isCheck = false;
        game.TakeRequests();
        CutScenePopup::CheckCutScene("CutScene_Intro", isAutomatic, [this] { topPopupAtEnds.push_back(TopPopup()); });
    }

    // The page number is the last character of the sprite's name; '-' means that no page is on
    // screen.
    char Page() {
        for (const NodeReport& node : game.Screen().Dump()) {
            if (node.path.ends_with("pageImage")) {
                return node.sprite.back();
            }
        }
        return '-';
    }

    std::vector<std::string> topPopupAtEnds;
};

TEST_F(CutScene, PagesTurnBothWaysAndItEndsOnceHoweverOftenItIsCompleted) {
    Open(false);
    game.TapWhenReady("nextButton");
    game.Tap("prevButton");
    EXPECT_EQ(Page(), '1');
    EXPECT_FALSE(Shows("prevArea"));
    game.Tap("nextArea");
    game.Tap("nextButton");
    EXPECT_EQ(Page(), '3');

    // Three attempts to finish come in a row. One entry in topPopupAtEnds shows that the callback
    // ran once, and its empty text that the popup had closed by then.
    game.Tap("CutScenePopup/completeButton");
    game.Screen().TapAt({1200, 650});
    game.Back();
    EXPECT_EQ(TopPopup(), "CutScenePopup");
    game.Wait(3);

    EXPECT_THAT(topPopupAtEnds, ElementsAre(""));
    EXPECT_THAT(game.TakeRequests(), ElementsAre("DB_UPDATE CutSceneData"));
}

TEST_F(CutScene, AutomaticPagesTakeTwentySecondsEach) {
    Open(true);
    // Two seconds are allowed for the opening, then twenty a page: page 1 still shows at 21.9,
    // page 3 at 61.9, and the end has come by 63.2.
    game.Wait(2 + 19.9);
    EXPECT_EQ(Page(), '1');
    game.Wait(40);
    EXPECT_EQ(Page(), '3');
    EXPECT_THAT(topPopupAtEnds, ElementsAre());
    game.Wait(1.3);
    EXPECT_THAT(topPopupAtEnds, ElementsAre(""));
}

TEST_F(CutScene, APageTurnedByHandEndsTheAutomaticOnes) {
    Open(true);
    game.TapWhenReady("nextButton");
    game.Wait(45);
    EXPECT_EQ(Page(), '2');
}

TEST_F(CutScene, OneThatWasSeenIsSkippedAndOnlySuchCanBeReadAgainInTheGallery) {
    game.Enter();
    game.TakeRequests();
    bool hasEnded = false;
    CutScenePopup::CheckCutScene("CutScene_Intro", false, [&] { hasEnded = true; });
    EXPECT_TRUE(hasEnded);
    EXPECT_EQ(TopPopup(), "");

    game.Tap("menuButton");
    game.TapWhenReady("cutSceneButton");
    game.Wait(0.5);
    Photograph("CutScenePreviewPopup");
    game.Tap("CutScenePreview[1]/openButton");
    game.Expect("CommonTextPopup", "not come upon");
    game.TapWhenReady("CutScenePreview[0]/openButton");
    EXPECT_EQ(TopPopup(), "CutScenePopup");
    game.Back();
    game.Wait(1.1);
    EXPECT_EQ(TopPopup(), "CutScenePreviewPopup");
    EXPECT_THAT(game.TakeRequests(), Not(Contains("DB_UPDATE CutSceneData")));
}

} // namespace
} // namespace varnok

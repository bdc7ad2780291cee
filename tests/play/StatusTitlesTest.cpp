/*
 * Walks from the profile button to the status sheet and on to the title list, wears a title there
 * and returns to the sheet. The checks compare the user data with the picture actually drawn, read
 * from a dump of the screen.
 */
#include "core/CSpriteManager.h"
#include "data/CDataManager.h"
#include "tests/play/PlayTest.h"

namespace varnok {
namespace {

constexpr int kFirstTitle = 1001;
constexpr int kStageThirtyTitle = 1002;

class StatusTitles : public PlayTest {
protected:
    /// The picture that the status sheet shows for the worn title.
    std::string SheetTitleSprite() {
        // Takes the first node that lies under the sheet and ends in the title image. An empty
        // result means that no such node is on the screen.
        for (const NodeReport& node : game.Screen().Dump()) {
            if (node.path.find("CharacterStatusPopup") != std::string::npos &&
                node.path.ends_with("/varnokTitleImage")) {
                return node.sprite;
            }
        }
        return "";
    }
};

// The title list belongs to the collections, above the sheet, and is reached through the sheet's button all the same.
TEST_F(StatusTitles, TheSheetOpensTheTitleListAndShowsATitleWornThereWithoutReopening) {
    EnterAs([](UserData& player) {
        player.guideMissionData = {.guideMissionNumber = 4};
        player.dicVarnokTitleDatas.At(kStageThirtyTitle).isOpen = true;
        // An open title that is newly gained is what the badge on the sheet announces.
        player.dicVarnokTitleDatas.At(kStageThirtyTitle).isFirstGain = true;
    });
    game.TapWhenReady("profileButton");
    game.Until("CharacterStatusPopup");
    EXPECT_TRUE(Shows("CharacterStatusPopup/varnokTitleBadge")) << "a new title waits";
    // Read before the title is changed; otherwise a sheet that showed the expected picture from
    // the start would pass too.
    const std::string before = SheetTitleSprite();

    game.Tap("CharacterStatusPopup/varnokTitleButton");
    game.Until("VarnokTitlePopup");
    game.Tap("VarnokTitleInfo[1]/rowButton");
    game.Tap("VarnokTitlePopup/equipButton");
    EXPECT_EQ(user().chatData.varnokTitleId, kStageThirtyTitle);
    game.Back();
    EXPECT_EQ(TopPopup(), "CharacterStatusPopup");

    const std::string expected = CSpriteManager::GetVarnokTitleSprites(
        CDataManager::dicVarnokTitleTable.At(kStageThirtyTitle).varnokTitleResName);
    EXPECT_NE(before, expected);
    EXPECT_EQ(SheetTitleSprite(), expected);
    EXPECT_FALSE(Shows("CharacterStatusPopup/varnokTitleBadge")) << "the list has been seen";
    // Wearing the second title must also take the first one off.
    EXPECT_FALSE(user().dicVarnokTitleDatas.At(kFirstTitle).isEquipState);
}

} // namespace
} // namespace varnok

/*
 * Drives the bag popup by tapping named widgets, then checks what the screen shows, what the
 * player's data holds and which tables were saved. BagScreen prepares the player's items and turns
 * an item into its grid cell, and SetPieces adds two pieces of one set on top of that. A typical
 * step is a tap, then TakeWrites(), which hands over the saves made so far and empties the list. A
 * forgotten TakeWrites() therefore makes the next comparison fail with an older save in it.
 */
#include "data/CDataManager.h"
#include "data/rows/EquipmentTables.h"
#include "items/InventoryPopup.h"
#include "rules/items/ItemActions.h"
#include "rules/items/MaterialFilter.h"
#include "rules/stats/StatCalculators.h"
#include "rules/upgrades/Potentials.h"
#include "tests/state/ChartItems.h"
#include "tests/widgets/PlayerScreenTest.h"

namespace varnok {
namespace {

using Writes = std::vector<std::string>;

/// A new swordsman with his starting sword, and a pair of rare shoes and an axe that dropped.
class BagScreen : public PlayerScreenTest {
protected:
    // The member initialisers of shoes and axe have already run when this body starts, so both
    // items exist before they are added.
    BagScreen() {
        user().AddItemData(shoes);
        user().AddItemData(axe);
        user().SetInventoryData(true);
        // Drops the requests of the setup, so that a test's first check sees its own saves alone.
        TakeRequests();
    }

    static void OpenBag() { OpenPopup<InventoryPopup>().SetInventoryPopup(); }

    /// The cell of an item in the default order: worn first, then locked, then by grade from high to low.
    void TapItem(const ItemPtr& item) {
        // The cell is looked up again at every call, because wearing, locking or selling an item
        // moves others in the grid. Items are compared by pointer, so two equal items are still
        // told apart.
        for (int i = 0; i < kItemsPerBag; ++i) {
            const std::string cell = "ItemSlot[" + std::to_string(i) + "]";
            if (screen.IsVisible(cell) && cellItems(i) == item) {
                screen.Tap(cell + "/slotButton");
                return;
            }
        }
        // This failure does not stop the test: the caller goes on, and its later taps then act on
        // whatever is open.
        ADD_FAILURE() << "not in the grid";
    }

    ItemPtr cellItems(int index) {
        // The sort has to be the one the grid uses, otherwise a neighbour is tapped. An index past
        // the last item gives null, which matches no real item.
        const ItemList sorted = SortItems(user().liItemDatas, GetStoredSort());
        return index < std::ssize(sorted) ? sorted[index] : nullptr;
    }

    ItemPtr shoes = MakeItem({.itemId = kRareShoes, .grade = 2});
    ItemPtr axe = MakeItem({.itemId = kCommonAxe});
};

TEST_F(BagScreen, ADroppedPairOfShoesIsComparedWornLockedAndSoldBeforeARestart) {
    OpenBag();
    TapItem(shoes);
    EXPECT_FALSE(screen.IsVisible("equipInfoRoot"));
    // No shoes are worn yet, so the whole value counts as gain: 4 against nothing is 4 more.
    EXPECT_EQ(screen.TextOf("itemInfoPopup/statLine0/statValueText"), "4 (▲ 4)");
    // Taken before the shoes are put on, as the base for the 4 points that they add.
    const int64_t defense = Calculator_Defense::GetAllDefense_View(user(), "Sword");

    screen.Tap("equipButton");
    EXPECT_EQ(TakeWrites(), Writes{"DB_UPDATE InventoryData"});
    EXPECT_TRUE(screen.IsVisible("equipInfoRoot"));
    EXPECT_EQ(shoes->equipmentState, "Sword");
    EXPECT_EQ(Calculator_Defense::GetAllDefense_View(user(), "Sword"), defense + 4);

    screen.Tap("equipSlot2/slotButton");
    EXPECT_TRUE(screen.IsVisible("equipmentClearButton"));
    // A worn item is not offered for sale; the shoes have to come off before the sale further
    // down.
    EXPECT_FALSE(screen.IsVisible("sellButton"));
    screen.Tap("equipmentClearButton");
    EXPECT_EQ(TakeWrites(), Writes{"DB_UPDATE InventoryData"});
    EXPECT_EQ(user().GetEquimentItemData("Shoes"), nullptr);

    TapItem(shoes);
    screen.Tap("lockButton");
    EXPECT_EQ(TakeWrites(), Writes{"DB_UPDATE InventoryData"});
    EXPECT_FALSE(screen.IsVisible("sellButton"));
    // Unlocks the shoes again, since a locked item shows no sell button. The save is thrown away
    // here to keep it out of the check after the sale.
    screen.Tap("lockButton");
    TakeWrites();

    const int64_t gold = user().coinData["Gold"];
    screen.Tap("sellButton");
    screen.Tap("ReconfirmTextPopup/okButton");
    // A single sale sends two requests, the coins first; the bulk sale puts the same two tables
    // into one batch.
    EXPECT_EQ(TakeWrites(), (Writes{"DB_UPDATE CoinData", "DB_UPDATE InventoryData"}));
    EXPECT_EQ(user().coinData["Gold"], gold + 300);
    EXPECT_TRUE(screen.IsVisible("equipInfoRoot"));

    // Reads the player back from what was saved. The starting sword and the axe remain, which
    // makes two.
    ASSERT_TRUE(LoadPlayer());
    EXPECT_EQ(user().liItemDatas.size(), 2);
    EXPECT_EQ(user().coinData["Gold"], gold + 300);
}

TEST_F(BagScreen, AnAxeWaitsForTheAxeStyleAndTheSecondBagForItsGems) {
    OpenBag();
    TapItem(axe);
    // The player still fights with the sword, so the axe is turned down and nothing is saved.
    screen.Tap("equipButton");
    EXPECT_EQ(Toast(), "This weapon is worn only while fighting with the Axe.");
    EXPECT_EQ(TakeWrites(), Writes{});
    ASSERT_TRUE(screen.IsVisible("weaponTypeGuideFingerTrans")) << "a beginner is shown the way";
    const Rect finger = screen.BoundsOf("weaponTypeGuideFingerTrans");
    const Rect button = screen.BoundsOf("weaponAxe");
    // The finger is centred on the button in x, and its y lies at the button's position plus its
    // height, each to within 1.
    EXPECT_NEAR(finger.position.x, button.Centre().x, 1);
    EXPECT_NEAR(finger.position.y, button.position.y + button.size.y, 1);

    screen.Tap("infoCloseButton");
    EXPECT_FALSE(screen.IsVisible("weaponTypeGuideFingerTrans"));
    TapItem(axe);
    // The level changes while the panel is already open, so the guide has to look at it when the
    // button is pressed and not when the panel opens.
    user().playerData.level = 30;
    screen.Tap("equipButton");
    // Takes away the repeated notice, so that the next Toast() reads a newer one.
    Toast();
    EXPECT_FALSE(screen.IsVisible("weaponTypeGuideFingerTrans")) << "a veteran finds the button himself";
    screen.Tap("infoCloseButton");
    // Changing the fighting style is saved at once. After it the same axe, refused twice above,
    // can be worn.
    screen.Tap("weaponAxe");
    EXPECT_EQ(TakeWrites(), Writes{"DB_UPDATE CurrentEquipmentTypeData"});
    TapItem(axe);
    screen.Tap("equipButton");
    EXPECT_EQ(axe->equipmentState, "Axe");
    TakeWrites();

    // The buttons count from 0, so bagButton1 stands for bag 2 and bagButton2 for the bag after
    // it, which has to wait for bag 2.
    screen.Tap("bagButton2");
    EXPECT_EQ(Toast(), "Buy bag 2 first.");
    user().coinData.SetCurrentCoin("Gem", 0);
    screen.Tap("bagButton1");
    screen.Tap("ReconfirmCoinPopup/okButton");
    EXPECT_EQ(Toast(), "Not enough gems.");
    EXPECT_EQ(TakeWrites(), Writes{});

    // The player can pay when he taps the bag but no longer when he confirms. The balance must be
    // checked at the confirmation too, or the bag would be bought with no gems.
    user().coinData.SetCurrentCoin("Gem", 300);
    screen.Tap("bagButton1");
    user().coinData.SetCurrentCoin("Gem", 0);
    screen.Tap("ReconfirmCoinPopup/okButton");
    EXPECT_EQ(Toast(), "Not enough gems.") << "the gems went while he was asked";
    EXPECT_EQ(TakeWrites(), Writes{});

    user().coinData.SetCurrentCoin("Gem", 300);
    screen.Tap("bagButton1");
    screen.Tap("ReconfirmCoinPopup/okButton");
    // The bag and its price go out in one request, so the one is not saved without the other.
    EXPECT_EQ(TakeWrites(), (Writes{"DB_UPDATE_BATCH PurchaseData CoinData"}));
    // Sword, shoes and axe make 3, and two bags of 100 places make 200.
    EXPECT_EQ(screen.TextOf("inventoryCountText"), "3/200");
}

TEST_F(BagScreen, TheBulkSaleClosesThePanelOfAnItemThatItSold) {
    // The filter object is a temporary, so the tick has to outlive it in the setting that the
    // popup reads later. With rarity 2 and stars 2 ticked, the shoes are the one match and the axe
    // stays.
    MaterialFilter{eMaterialSetting::SellSetting}.SetTicked(MaterialFilter::Axis::Rarity, 2, true);
    MaterialFilter{eMaterialSetting::SellSetting}.SetTicked(MaterialFilter::Axis::Stars, 2, true);
    OpenBag();
    TapItem(shoes);
    const int64_t gold = user().coinData["Gold"];
    screen.Tap("autoSellButton");
    EXPECT_EQ(screen.TextOf("AutoSellCheckPopup/autoSellInfo1/countText"), "×1");
    screen.Tap("AutoSellCheckPopup/okButton");
    EXPECT_EQ(TakeWrites(), (Writes{"DB_UPDATE_BATCH CoinData InventoryData"}));
    EXPECT_EQ(user().coinData["Gold"], gold + 300);
    EXPECT_FALSE(screen.IsVisible("itemInfoPopup"));
    Step();

    // A new filter object for the same setting undoes the ticks; with nothing ticked the button
    // gives a notice and no sale.
    MaterialFilter{eMaterialSetting::SellSetting}.SetTicked(MaterialFilter::Axis::Rarity, 2, false);
    MaterialFilter{eMaterialSetting::SellSetting}.SetTicked(MaterialFilter::Axis::Stars, 2, false);
    screen.Tap("autoSellButton");
    EXPECT_EQ(Toast(), "First tick the rarities and stars to sell.");
}

// The level-up screen opens over the panel. A level-5 common axe gives the shoes 44: beyond the 34 that leave their
// first level, short of the 38 that leave the second.
TEST_F(BagScreen, ThePanelUnderAnUpgradeShowsTheNewLevelOnceTheUpgradeScreenCloses) {
    axe->itemLevel = 5;
    user().coinData.SetCurrentCoin("Gold", 100'000);
    user().coinData.SetCurrentCoin("TrainingPoint", 100'000);
    OpenBag();
    TapItem(shoes);
    EXPECT_EQ(screen.TextOf("itemInfoPopup/levelText"), "Lv. 1");
    screen.Tap("itemInfoPopup/levelUpgradeButton");
    // The first material offered has to be the axe, since the checks below count on its points.
    screen.Tap("LevelUpgradePopup/ItemSlot[0]/slotButton");
    screen.Tap("LevelUpgradePopup/levelUpgradeButton");
    screen.Tap("LevelUpgradeCompletePopup/closeButton");
    Step();
    EXPECT_EQ(shoes->itemLevel, 2);
    // The 34 points of the first level are used up: 44 - 34 = 10 stay toward the next.
    EXPECT_EQ(shoes->itemExp, 10);
    screen.Tap("LevelUpgradePopup/closeButton");
    Step();
    EXPECT_EQ(screen.TextOf("itemInfoPopup/levelText"), "Lv. 2");
}

/// A sword of a set, and a piece of the same set that is not a weapon.
class SetPieces : public BagScreen {
protected:
    // Takes the set of kSetSword from the chart and looks for the first item of that set that is
    // not a weapon, so no second id is fixed here. If the chart has none, piece stays null, which
    // the glow test asserts against.
    SetPieces() {
        const int setGroupId = CDataManager::dicEquipmentStatTable.At(kSetSword).front().setGroupId;
        for (const auto& [itemId, rows] : CDataManager::dicEquipmentStatTable) {
            if (rows.front().setGroupId == setGroupId && rows.front().equipment_MainType != "Weapon") {
                piece = MakeItem({.itemId = itemId, .grade = rows.front().minGrade});
                break;
            }
        }
        user().AddItemData(sword);
        user().AddItemData(piece);
    }

    bool Glows(const std::string& cell) const {
        // Either effect counts as glowing, so the tests do not depend on which of the two a cell
        // plays.
        return screen.IsVisible(cell + "/effect_Basic") || screen.IsVisible(cell + "/effect_MinGradeUp");
    }

    static constexpr int kSetSword = 1501;
    // This initialiser reads the chart, so the chart must be loaded before the members of this
    // fixture are built, at the latest by a base class.
    ItemPtr sword =
        MakeItem({.itemId = kSetSword, .grade = CDataManager::dicEquipmentStatTable.At(kSetSword).front().minGrade});
    ItemPtr piece;
};

TEST_F(SetPieces, WearingTheSecondPieceMakesBothWornPiecesGlowForAMoment) {
    ASSERT_TRUE(piece) << "the chart has a set with a piece that is not a weapon";
    OpenBag();
    TapItem(sword);
    screen.Tap("equipButton");
    EXPECT_FALSE(Glows("equipSlot0")) << "one piece is no set yet";

    TapItem(piece);
    screen.Tap("equipButton");
    // The piece comes from the chart, so its cell is not known beforehand and is worked out from
    // its row.
    const auto cell = FindEquipCell(piece->GetStatTable());
    ASSERT_TRUE(cell);
    const std::string pieceCell = "equipSlot" + std::to_string(static_cast<int>(*cell));
    EXPECT_TRUE(Glows("equipSlot0"));
    EXPECT_TRUE(Glows(pieceCell));
    // A cell that holds neither piece must stay dark: cell 2 if the piece is armour, otherwise
    // cell 1.
    EXPECT_FALSE(Glows("equipSlot" + std::to_string(*cell == eEquipItemType::Armor ? 2 : 1)));

    // Long enough for the glow to have ended.
    Step(120);
    EXPECT_FALSE(Glows("equipSlot0"));
    EXPECT_FALSE(Glows(pieceCell));
}

TEST_F(SetPieces, ThePanelShowsEachPotentialOpenOrClosedAndNoneForAnItemWithout) {
    sword->grade = 7;
    // The grade is raised first, then the group of the sword's first potential is looked up. A
    // group of 0 would leave no candidates to choose from.
    const int groupId = Potentials::FindParts(*sword, 0)->limitUpPassiveGroupId;
    ASSERT_NE(groupId, 0);
    // Opens the first potential with a real candidate and leaves the others as they were, so one
    // panel shows both states.
    sword->liLimitUpPassiveType[0] = Potentials::FindCandidates(groupId).front().limitPassiveSkillId;
    OpenBag();
    TapItem(sword);
    EXPECT_TRUE(screen.IsVisible("limitUpPassiveRoot"));
    EXPECT_EQ(screen.TextOf("potentialLine0/passiveActivateLevelText"), "First potential");
    // The text depends on the candidate found in the chart, so the check is just that it is not
    // the closed one.
    EXPECT_NE(screen.TextOf("potentialLine0/passiveInfoText"), "Not yet open");
    EXPECT_EQ(screen.TextOf("potentialLine1/passiveInfoText"), "Not yet open");
    EXPECT_EQ(screen.TextOf("potentialLine2/passiveActivateLevelText"), "Third potential");

    screen.Tap("infoCloseButton");
    TapItem(axe);
    EXPECT_FALSE(screen.IsVisible("limitUpPassiveRoot")) << "a common axe has no potentials";
}

} // namespace
} // namespace varnok

/*
 * Checks the popup that reveals drawn items and the one that lets the player pick an item. A
 * result popup is filled first, then its box is opened by tap or back key, and cells appear over
 * the following steps; drawing again is possible only after that. The pick popup lists equipment
 * by a key, asks for confirmation, then adds the item, saves it and calls back. Time moves only
 * through Step, so the step counts are part of what is checked.
 */
#include "core/popups/CPopupManager.h"
#include "data/rows/EquipmentTables.h"
#include "engine/Engine.h"
#include "engine/services/Preferences.h"
#include "rules/draws/SelectBox.h"
#include "rules/preferences/PreferenceKeys.h"
#include "tests/state/ChartItems.h"
#include "tests/widgets/PlayerScreenTest.h"
#include "widgets/draws/ItemGachaOpenPopup.h"
#include "widgets/draws/SelectedGachaPopup.h"
#include "widgets/rewards/ContentsGainPopup.h"

namespace varnok {
namespace {

using Writes = std::vector<std::string>;

class DrawWidgets : public PlayerScreenTest {
protected:
    static const GachaBoxTable& Box(std::string_view id) { return CDataManager::dicGachaBoxTable.At(id); }

    static ItemList Swords(int count) {
        ItemList items;
        for (int i = 0; i < count; ++i) {
            items.push_back(MakeItem({.itemId = kCommonSword, .grade = 1}));
        }
        return items;
    }

    // Fills a result popup and runs one step, leaving the box still closed. An empty action means
    // that the caller offers no further draw.
    ItemGachaOpenPopup& OpenResult(const GachaBoxTable& row, int count, RepurchaseAction again = {},
                                   RepurchaseAction tenTimes = {}, bool isRate5 = false) {
        ItemGachaOpenPopup& popup = OpenPopup<ItemGachaOpenPopup>();
        popup.SetItemGachaOpenPopup("CommonBox", row, Swords(count), std::move(again), std::move(tenTimes), isRate5);
        Step();
        return popup;
    }

    // Counts up to the first index that is not visible, so it relies on the cells appearing in
    // order.
    int Cells() const {
        int cells = 0;
        while (screen.IsVisible("ItemGachaOpenPopup/ItemSlot[" + std::to_string(cells) + "]")) {
            ++cells;
        }
        return cells;
    }
};

TEST_F(DrawWidgets, OnlyAPaidDrawOfSeveralItemsOffersToDrawAgainAndOnlyForGoldTenTimes) {
    struct Case {
        std::string_view box;
        bool hasAction;
        bool again;
        bool tenTimes;
    };
    const RepurchaseAction again = [](Button) {};
    // One item is handed over each time, so the offer follows from the box's row and from whether
    // an action was given, not from the length of the item list.
    for (const Case& row : {Case{"CommonBoxWeapon_10", true, true, true}, Case{"EpicBoxWeapon_10", true, true, false},
                            Case{"CommonBoxWeapon_1", true, false, false}, Case{"RareBoxWeapon_1", true, false, false},
                            Case{"CommonBoxWeapon_10", false, false, false}}) {
        ItemGachaOpenPopup& popup = OpenResult(Box(row.box), 1, row.hasAction ? again : RepurchaseAction());
        screen.Tap("openBoxButton");
        EXPECT_EQ(screen.IsVisible("rePurchaseRoot"), row.again) << row.box;
        EXPECT_EQ(screen.IsVisible("rePurchaseRoot_rate5"), row.tenTimes) << row.box;
        popup.CloseThis();
        Step();
    }
}

TEST_F(DrawWidgets, TheTenTimesPriceIsMultipliedBeyondThirtyTwoBits) {
    // A copy, so the raised price does not touch the shared chart.
    GachaBoxTable row = Box("CommonBoxWeapon_10");
    row.priceValue = 300'000'000;
    OpenResult(row, 1, [](Button) {});
    screen.Tap("openBoxButton");
    EXPECT_EQ(screen.TextOf("repurchasePriceTypeText"), "300,000,000");
    // 300,000,000 * 10 passes the 32-bit limit of 2,147,483,647.
    EXPECT_EQ(screen.TextOf("repurchasePriceTypeText_rate5"), "3,000,000,000");
}

TEST_F(DrawWidgets, ASkippedRevealPlacesACellAFrameAndDrawsAgainOnlyOnceItHasEnded) {
    // Has to be set before the box is opened, because the mode is taken at that moment.
    Prefs().SetInt(PreferenceKey::kGachaDirectionState, 1);
    std::vector<Button> pressed;
    const RepurchaseAction press = [&pressed](Button button) { pressed.push_back(button); };
    ItemGachaOpenPopup& popup = OpenResult(Box("CommonBoxWeapon_10"), 100, press, press, true);
    // The back key opens the closed box here, just as a tap on it does.
    CPopupManager::Instance().OnBackButton();
    Prefs().SetInt(PreferenceKey::kGachaDirectionState, 0); // the running reveal keeps its mode
    Step(10);
    // One cell stands there from the opening and each step adds one: 10 steps give 11 cells, and
    // 99 give all 100.
    EXPECT_EQ(Cells(), 11);
    screen.Tap("rePurchaseRoot_rate5");
    // The tap during the reveal must be dropped, not kept for later.
    EXPECT_TRUE(pressed.empty());

    Step(89);
    EXPECT_EQ(Cells(), 100);
    Step(15);
    // The last cell still needs time to settle: 15 steps after it the reveal is not over, 20 steps
    // after it is.
    EXPECT_FALSE(popup.IsPossibleRepurchase());
    Step(5);
    ASSERT_TRUE(popup.IsPossibleRepurchase());
    screen.Tap("rePurchaseRoot_rate5");
    EXPECT_EQ(pressed.size(), 1);
    // The press closes the popup at once, with no step in between.
    EXPECT_FALSE(CPopupManager::Instance().IsOpenPopup<ItemGachaOpenPopup>());
}

// A one-draw offers nothing again, so its one cell has the whole panel; three stand as a row in its middle, each where
// it first came to rest.
TEST_F(DrawWidgets, AFewItemsAreRevealedInTheMiddleOfThePanelWithoutMovingAsTheOthersCome) {
    constexpr int kAtRest = 20; // The first cell's pop is over; the second and the third are still coming.
    constexpr float kTolerance = 1;
    for (const int count : {1, 3}) {
        ItemGachaOpenPopup& popup = OpenResult(Box("RareBoxWeapon_1"), count);
        screen.Tap("openBoxButton");
        Step(kAtRest);
        // Taken while the other cells are still on their way, to be compared with the place once
        // all have arrived.
        const Rect first = screen.BoundsOf("ItemGachaOpenPopup/ItemSlot[0]");
        Step(60);
        ASSERT_EQ(Cells(), count);
        EXPECT_EQ(screen.BoundsOf("ItemGachaOpenPopup/ItemSlot[0]").position, first.position) << count;
        const Rect last = screen.BoundsOf("ItemGachaOpenPopup/ItemSlot[" + std::to_string(count - 1) + "]");
        const Vec2 middle = screen.BoundsOf("boxOpenRoot").Centre();
        // The middle between the first cell's left edge and the last one's right edge; with a
        // single cell both belong to the same one.
        EXPECT_NEAR((first.position.x + last.position.x + last.size.x) / 2, middle.x, kTolerance) << count;
        EXPECT_NEAR(first.Centre().y, middle.y, kTolerance) << count;
        EXPECT_EQ(last.position.y, first.position.y) << count;
        popup.CloseThis();
        Step();
    }
}

TEST_F(DrawWidgets, TheBackKeyFirstOpensTheBoxThenClosesItAndRunsTheCallersAction) {
    bool isOk = false;
    ItemGachaOpenPopup& popup = OpenPopup<ItemGachaOpenPopup>();
    // With no items there are no cells to wait for, so the second press of the back key can close
    // the popup directly after the first.
    popup.SetItemGachaOpenPopup("EpicBox", Box("EpicBoxWeapon_1"), Swords(0), {}, {}, false, [&] { isOk = true; });
    Step();
    CPopupManager::Instance().OnBackButton();
    EXPECT_TRUE(screen.IsVisible("boxOpenRoot"));
    EXPECT_FALSE(isOk);
    CPopupManager::Instance().OnBackButton();
    Step();
    EXPECT_TRUE(isOk);
    EXPECT_FALSE(CPopupManager::Instance().IsOpenPopup<ItemGachaOpenPopup>());
}

TEST_F(DrawWidgets, AKeyListsOneRarityOfEquipmentAndMaybeOneMainType) {
    struct Case {
        std::string_view key;
        int rarity;
        std::string_view mainType; ///< Empty for all three.
    };
    // The part before the underscore chooses the rarity and the part after it the main type. An
    // unknown name such as Mystery falls back to rarity 1.
    for (const Case& row : {Case{"Legend_Weapon", 5, "Weapon"}, Case{"Hero", 4, ""}, Case{"Mystery", 1, ""}}) {
        const std::vector<const EquipmentStatTable*> rows = ListSelectableEquipment(row.key);
        ASSERT_FALSE(rows.empty()) << row.key;
        std::set<std::string> mainTypes;
        for (const EquipmentStatTable* listed : rows) {
            EXPECT_EQ(listed->minGrade, row.rarity) << row.key;
            mainTypes.insert(listed->equipment_MainType);
        }
        // A key without a main type must bring up all three kinds, one with it a single kind.
        EXPECT_EQ(mainTypes.size(), row.mainType.empty() ? 3 : 1) << row.key;
    }
}

TEST_F(DrawWidgets, APickedItemIsAskedForThenGivenAtItsRaritysGradeAndSaved) {
    int selected = 0;
    OpenPopup<SelectedGachaPopup>().SetSelectedGachaPopup("Hero_Defense", "Box", [&] { ++selected; });
    Step(30);
    const size_t owned = user().liItemDatas.size();
    screen.Tap("ItemSelectedGachaSlot[0]/button");
    // Cancelling closes only the question: the list stays open, so the same slot can be tapped
    // again below.
    screen.Tap("ReconfirmTextPopup/cancelButton");
    Step();
    EXPECT_EQ(user().liItemDatas.size(), owned);
    EXPECT_EQ(TakeWrites(), Writes{});

    screen.Tap("ItemSelectedGachaSlot[0]/button");
    screen.Tap("ReconfirmTextPopup/okButton");
    ASSERT_EQ(user().liItemDatas.size(), owned + 1);
    const ItemData& item = *user().liItemDatas.back();
    // The key's rarity, Hero, is 4, and the item is given at that grade.
    EXPECT_EQ(item.grade, 4);
    EXPECT_EQ(item.itemLevel, 1);
    EXPECT_FALSE(item.isLock);
    EXPECT_EQ(item.GetStatTable().equipment_MainType, "Defense");
    EXPECT_EQ(selected, 1);
    // The item and its entry in the book are saved in one batch.
    EXPECT_EQ(TakeWrites(), (Writes{"DB_UPDATE_BATCH InventoryData ItemBookData"}));
    Step();
    EXPECT_FALSE(CPopupManager::Instance().IsOpenPopup<SelectedGachaPopup>());
    EXPECT_TRUE(CPopupManager::Instance().IsOpenPopup<ContentsGainPopup>());
}

TEST_F(DrawWidgets, ABoxWithoutASelectActionCanBeLeftOnlyByAPickUnlessItOffersNothing) {
    OpenPopup<SelectedGachaPopup>().SetSelectedGachaPopup("Legend", "Box");
    Step();
    // Without an action to call, the popup hides its close button and ignores the back key, so the
    // player cannot lose the pick by accident.
    EXPECT_FALSE(screen.IsVisible("SelectedGachaPopup/closeButton"));
    CPopupManager::Instance().OnBackButton();
    Step();
    ASSERT_TRUE(CPopupManager::Instance().IsOpenPopup<SelectedGachaPopup>());
    // Closed from code, since neither the button nor the back key can do it here.
    CPopupManager::Instance().GetPopup<SelectedGachaPopup>()->CloseThis();
    Step();

    // No equipment has this main type, so the list is empty. The popup must then let the player
    // out, as there is nothing to pick.
    OpenPopup<SelectedGachaPopup>().SetSelectedGachaPopup("Legend_Nothing", "Box");
    Step();
    EXPECT_TRUE(screen.IsVisible("SelectedGachaPopup/closeButton"));
    CPopupManager::Instance().OnBackButton();
    Step();
    EXPECT_FALSE(CPopupManager::Instance().IsOpenPopup<SelectedGachaPopup>());
}

} // namespace
} // namespace varnok

/*
 * Plays level-ups and grade-ups through their popups and follows the materials, the coins and the
 * medals to the last unit. An upgrade is applied and saved at the tap, and the result popup only
 * counts up to what is already there, so item, wallet and writes can be checked before the count
 * ends. Result popups are closed, with a Step after, before the screen beneath is used again. The
 * numbers rest on the chart's prices and bar lengths, so a change of the chart changes them too.
 */
#include "core/define/Grades.h"
#include "core/popups/CPopupManager.h"
#include "data/CDataManager.h"
#include "engine/Time.h"
#include "growth/equipment/GradeUpgradePopup.h"
#include "growth/equipment/LevelUpgradePopup.h"
#include "rules/guide/CGuideMissionManager.h"
#include "rules/items/BagView.h"
#include "rules/items/MaterialFilter.h"
#include "tests/state/ChartItems.h"
#include "tests/widgets/PlayerScreenTest.h"

namespace varnok {
namespace {

using Writes = std::vector<std::string>;

/// A player with a locked common sword to upgrade, three spare ones, and a wallet. A level-up or a grade-up also
/// counts toward his missions, which are saved first.
class EquipmentUpgradeScreen : public PlayerScreenTest {
protected:
    // The members below are made before this body runs, so the items exist when they go into the
    // bag. Everything is saved and the requests are dropped, so the first TakeWrites of a case
    // holds nothing of this setup.
    EquipmentUpgradeScreen() {
        for (const ItemPtr& item : {target, first, second, third}) {
            user().AddItemData(item);
        }
        user().coinData.SetCurrentCoin("Gold", 20'000);
        user().coinData.SetCurrentCoin("TrainingPoint", 2'000);
        SaveEverything();
        TakeRequests();
    }

    // The bag holds the very items these point to: a level set here shows in the popup, and an
    // upgrade made there can be read here.
    ItemPtr target = MakeItem({.itemId = kCommonSword, .grade = 1, .isLock = true});
    ItemPtr first = MakeItem({.itemId = kCommonSword, .grade = 1});
    ItemPtr second = MakeItem({.itemId = kCommonSword, .grade = 1});
    ItemPtr third = MakeItem({.itemId = kCommonSword, .grade = 1});
};

TEST_F(EquipmentUpgradeScreen, AMaterialThenCoinsAloneRaiseTheLevelAndAMaterialMayStillBeChosenAfterwards) {
    OpenPopup<LevelUpgradePopup>().SetLevelUpgradePopup(target);
    screen.Tap("LevelUpgradePopup/ItemSlot[0]/slotButton");
    // A level-1 material gives 20 of the 22 that level 1 needs; it costs 600 coins and 60 medals.
    EXPECT_EQ(screen.TextOf("itemExpText"), "20 / 22");
    EXPECT_EQ(screen.TextOf("upgradePriceValueText"), "600");

    screen.Tap("LevelUpgradePopup/levelUpgradeButton");
    EXPECT_EQ(TakeWrites(), (Writes{"DB_UPDATE MissionData", "DB_UPDATE CoinData", "DB_UPDATE InventoryData"}));
    EXPECT_EQ(target->itemExp, 20);
    EXPECT_EQ(user().coinData["Gold"], 19'400);
    EXPECT_EQ(user().coinData["TrainingPoint"], 1'940);
    // The bag began with five, these four and one the player already had; one material was used
    // up.
    EXPECT_EQ(user().liItemDatas.size(), 4);
    screen.Tap("LevelUpgradeCompletePopup/closeButton");
    Step();

    // Units of 44 for 6,000 each: one lifts it to level 3 with 17, one to 5 with 2, one to 6 with 11; a fourth is
    // beyond the 19,400 coins.
    screen.Tap("goldUpgradeButton");
    // Three units add 132 to the 20 it had. Of these 152, levels 1 to 5 take 22 + 25 + 28 + 31 +
    // 35 = 141, which leaves 11 of level 6's 39.
    EXPECT_EQ(screen.TextOf("ReconfirmTextPopup/reconfirmText"), "Level up to Lv. 6 (11/39) for 18,000 coins?");
    // The question alone spends and saves nothing; only the OK button does.
    EXPECT_EQ(TakeWrites(), Writes{});
    screen.Tap("ReconfirmTextPopup/okButton");
    EXPECT_EQ(TakeWrites(), (Writes{"DB_UPDATE MissionData", "DB_UPDATE CoinData", "DB_UPDATE InventoryData"}));
    EXPECT_EQ(target->itemLevel, 6);
    EXPECT_EQ(user().coinData["Gold"], 1'400);
    // This way takes coins only, so the medals stay where the material left them.
    EXPECT_EQ(user().coinData["TrainingPoint"], 1'940);
    screen.Tap("LevelUpgradeCompletePopup/closeButton");
    Step();

    screen.Tap("LevelUpgradePopup/ItemSlot[0]/slotButton");
    EXPECT_EQ(Toast(), "");
    EXPECT_EQ(screen.TextOf("materialCountText"), "1");

    ASSERT_TRUE(LoadPlayer());
    // The bag has been read back, so the upgraded item is found by its level; the spare ones are
    // still at level 1.
    const auto saved =
        std::ranges::find_if(user().liItemDatas, [](const ItemPtr& item) { return item->itemLevel > 1; });
    ASSERT_NE(saved, user().liItemDatas.end());
    EXPECT_EQ((*saved)->itemLevel, 6);
    EXPECT_EQ((*saved)->itemExp, 11);
    EXPECT_EQ(user().coinData["Gold"], 1'400);
}

TEST_F(EquipmentUpgradeScreen, TwoVisitsFillTheLastBarAndTheGradeRisesSavingTheBagAndTheWalletTogether) {
    target->itemLevel = 20;
    OpenPopup<GradeUpgradePopup>().SetGradeUpgradePopup(target);
    // With nothing chosen the tap ends in a toast. It writes nothing either, or the write check
    // below would find more than one entry.
    screen.Tap("addFinalMaterialButton");
    EXPECT_EQ(Toast(), "Choose materials first.");

    screen.Tap("GradeUpgradePopup/ItemSlot[0]/slotButton");
    EXPECT_EQ(screen.TextOf("itemExpText"), "50 / 100");
    screen.Tap("addFinalMaterialButton");
    // One request carries both tables, so the spent material and its price cannot be stored one
    // without the other.
    EXPECT_EQ(TakeWrites(), (Writes{"DB_UPDATE_BATCH CoinData InventoryData"}));
    EXPECT_EQ(target->itemExp, 50);
    // The fill counts from what the item had to what it has in one second.
    constexpr int kStepsPerSecond = 60;
    Step(kStepsPerSecond / 2);
    EXPECT_EQ(screen.TextOf("GradeAddMaterialCompletePopup/expText"), "25 / 100");
    // This runs half a second past the end of the count, which must stop at 50.
    Step(kStepsPerSecond);
    EXPECT_EQ(screen.TextOf("GradeAddMaterialCompletePopup/expText"), "50 / 100");
    screen.Tap("GradeAddMaterialCompletePopup/closeButton");
    Step();

    screen.Tap("GradeUpgradePopup/ItemSlot[0]/slotButton");
    EXPECT_EQ(screen.TextOf("itemExpText"), "100 / 100");
    // 50 from the first visit and 50 chosen now fill the bar, so a further material is turned
    // away.
    screen.Tap("GradeUpgradePopup/ItemSlot[1]/slotButton");
    EXPECT_EQ(Toast(), "The chosen materials are already enough.");
    screen.Tap("addFinalMaterialButton");
    // Drops the save of the second fill, so the check after the grade-up sees that step alone.
    TakeWrites();
    screen.Tap("GradeAddMaterialCompletePopup/closeButton");
    Step();
    EXPECT_TRUE(screen.IsVisible("gradeUpButton"));

    // The step to grade 2 costs 6,000 coins and 1,200 medals.
    screen.Tap("gradeUpButton");
    EXPECT_EQ(TakeWrites(), (Writes{"DB_UPDATE_BATCH MissionData InventoryData CoinData"}));
    EXPECT_EQ(Toast(), "The grade has risen!");
    EXPECT_EQ(target->grade, 2);
    EXPECT_EQ(target->itemLevel, 1);
    EXPECT_EQ(target->itemExp, 0);
    // Two fills at 600 coins and 60 medals each, then the step itself: 12,800 coins and 680 medals
    // are left.
    EXPECT_EQ(user().coinData["Gold"], 20'000 - 600 - 600 - 6'000);
    EXPECT_EQ(user().coinData["TrainingPoint"], 2'000 - 60 - 60 - 1'200);

    ASSERT_TRUE(LoadPlayer());
    EXPECT_EQ(user().liItemDatas.size(), 3);
    EXPECT_EQ(user().coinData["Gold"], 12'800);
}

// A level-14 material gives 160: the bars of levels 1 to 5 (22, 25, 28, 31 and 35) fill a second each, and 19 of
// level 6's 39 a sixth second.
TEST_F(EquipmentUpgradeScreen, TheResultCountsALevelASecondAndItsCloseStopsTheCountOverWhatIsAlreadySaved) {
    constexpr int kStepsPerSecond = 60;
    for (const ItemPtr& material : {first, second, third}) {
        material->itemLevel = 14;
    }
    OpenPopup<LevelUpgradePopup>().SetLevelUpgradePopup(target);
    screen.Tap("LevelUpgradePopup/ItemSlot[0]/slotButton");
    screen.Tap("LevelUpgradePopup/levelUpgradeButton");
    EXPECT_EQ(TakeWrites(), (Writes{"DB_UPDATE MissionData", "DB_UPDATE CoinData", "DB_UPDATE InventoryData"}));
    EXPECT_EQ(target->itemLevel, 6);
    EXPECT_EQ(target->itemExp, 19);

    // After two and a half seconds the third bar is filling, that of level 3 with its 28. Only the
    // end of the text is compared, as the number before it depends on the step.
    Step(kStepsPerSecond * 5 / 2);
    EXPECT_THAT(screen.TextOf("LevelUpgradeCompletePopup/expText"), testing::EndsWith(" / 28"));
    // Now 6.5 seconds in all, past the six the count takes, so it stands at its final value.
    Step(kStepsPerSecond * 4);
    EXPECT_EQ(screen.TextOf("LevelUpgradeCompletePopup/expText"), "19 / 39");
    screen.Tap("LevelUpgradeCompletePopup/closeButton");
    Step();

    // Sets the item back by hand to run the same upgrade with the next material, this time closing
    // the result in the middle of its count.
    target->itemLevel = 1;
    target->itemExp = 0;
    OpenPopup<LevelUpgradePopup>().SetLevelUpgradePopup(target);
    screen.Tap("LevelUpgradePopup/ItemSlot[0]/slotButton");
    screen.Tap("LevelUpgradePopup/levelUpgradeButton");
    Step(kStepsPerSecond * 5 / 2);
    screen.Tap("LevelUpgradeCompletePopup/closeButton");
    // Long enough for the rest of the count, had the close not stopped it.
    Step(kStepsPerSecond * 5);
    EXPECT_FALSE(screen.IsVisible("LevelUpgradeCompletePopup"));
    EXPECT_EQ(target->itemLevel, 6);
    // Covers the tap and all the time since, so a second save from the close or the count would
    // show here.
    EXPECT_EQ(TakeWrites(), (Writes{"DB_UPDATE MissionData", "DB_UPDATE CoinData", "DB_UPDATE InventoryData"}))
        << "and nothing after the close";
}

// Guide step 50 asks for an item at level 15. Leaving level 14 takes 98; a level-14 common material gives 160 and a
// level-1 one 20, and the 62 left over are short of the 109 that leaving 15 takes.
TEST_F(EquipmentUpgradeScreen, TheGuidesLevelStepCompletesOnlyWhenTheUpgradeEndsAtItsLevel) {
    struct Case {
        int materialLevel;
        int endLevel;
        bool completes;
    };
    // In the first case 20 is short of 98 and the item stays at 14; in the second 160 lifts it to
    // 15 with 62 over. Each round uses up one material, and the three provide for both.
    for (const Case& c : {Case{1, 14, false}, Case{14, 15, true}}) {
        // A guide of its own for each round, so that a step completed in one cannot count in the
        // other.
        CGuideMissionManager& guide = engine.Kept().Add<CGuideMissionManager>();
        user().guideMissionData = {.guideMissionNumber = 50};
        target->itemLevel = 14;
        target->itemExp = 0;
        for (const ItemPtr& material : {first, second, third}) {
            material->itemLevel = c.materialLevel;
        }
        OpenPopup<LevelUpgradePopup>().SetLevelUpgradePopup(target);
        screen.Tap("LevelUpgradePopup/ItemSlot[0]/slotButton");
        screen.Tap("LevelUpgradePopup/levelUpgradeButton");
        EXPECT_EQ(target->itemLevel, c.endLevel) << c.materialLevel;
        EXPECT_EQ(guide.IsCompleteGuideMission(), c.completes) << c.materialLevel;
        // Clears away the popups and the guide before the next round makes new ones.
        CPopupManager::Instance().CloseAllPopups();
        guide.Destroy();
        Step();
    }
}

// Six grades are all the chart has: a common item at grade 6, level 70, with its 24,300 gathered, can rise no more.
TEST_F(EquipmentUpgradeScreen, AtTheLastGradeAFullBarShowsTheGradeMaxPanelAndTheGridTakesNothing) {
    for (const ItemPtr& item : {target, first, second, third}) {
        item->grade = 6;
    }
    target->itemLevel = 70;
    target->itemExp = 24'299;
    OpenPopup<GradeUpgradePopup>().SetGradeUpgradePopup(target);
    EXPECT_TRUE(screen.IsVisible("materialAddPopup")) << "one short of the need, it still takes materials";
    screen.Tap("GradeUpgradePopup/ItemSlot[0]/slotButton");
    EXPECT_TRUE(screen.IsVisible("GradeUpgradePopup/ItemSlot[0]/materialCheckMark"));
    // The material was only marked, not added, so the bag and the wallet are as before when the
    // popup opens again.
    CPopupManager::Instance().CloseAllPopups();
    Step();

    target->itemExp = 24'300;
    OpenPopup<GradeUpgradePopup>().SetGradeUpgradePopup(target);
    EXPECT_TRUE(screen.IsVisible("gradeMaxPopup"));
    EXPECT_FALSE(screen.IsVisible("materialAddPopup"));
    EXPECT_FALSE(screen.IsVisible("gradeUpButton"));
    screen.Tap("GradeUpgradePopup/ItemSlot[0]/slotButton");
    // With the bar full the tap is passed over silently: no mark, no toast and no write.
    EXPECT_FALSE(screen.IsVisible("GradeUpgradePopup/ItemSlot[0]/materialCheckMark"));
    EXPECT_EQ(Toast(), "");
    EXPECT_EQ(TakeWrites(), Writes{});
}

TEST_F(EquipmentUpgradeScreen, MaterialsChosenAtOnceAreMarkedAlsoInTheCellsMadeAfterTheScreenOpened) {
    // Fifty swords of grade 2 lead the page; the automatic choice takes only the three of grade 1, which stand after
    // them, below the rows that are made with the screen.
    for (int i = 0; i < 50; ++i) {
        user().AddItemData(MakeItem({.itemId = kCommonSword, .grade = 2}));
    }
    const MaterialFilter filter{eMaterialSetting::LevelUpgradeSetting};
    // One loop serves both axes. It sets the stars on or off explicitly, so the result does not
    // hang on ticks from elsewhere: any rarity passes, but only grade 1.
    for (int grade = 1; grade <= Define::kTopGrade; ++grade) {
        filter.SetTicked(MaterialFilter::Axis::Rarity, grade, true);
        filter.SetTicked(MaterialFilter::Axis::Stars, grade, grade == 1);
    }
    LevelUpgradePopup& popup = OpenPopup<LevelUpgradePopup>();
    popup.SetLevelUpgradePopup(target);
    screen.Tap("LevelUpgradePopup/insertMaterialButton");
    Step(kStepsPerSecond);

    // Builds the page with the stored sort and the level-up state for this target, so that index i
    // here is cell i on the screen.
    const BagPage page = FillBagPage(SortItems(user().liItemDatas, GetStoredSort()),
                                     {.state = eInventoryState::LevelUpgrade, .target = target.get()});
    // The fifty and the three spare ones; the target is not offered as its own material.
    ASSERT_EQ(page.items.size(), 53);
    EXPECT_EQ(popup.GetInsertItems(), (ItemList{first, second, third}));
    for (size_t i = 0; i < page.items.size(); ++i) {
        const bool chosen = std::ranges::find(popup.GetInsertItems(), page.items[i]) != popup.GetInsertItems().end();
        // Looks at the cells without a mark too, so one that shows a mark it should not have is
        // also caught.
        EXPECT_EQ(screen.IsVisible(fmt::format("LevelUpgradePopup/ItemSlot[{}]/materialCheckMark", i)), chosen) << i;
    }
}

/// The step to grade 2 priced in gems for a while, as a chart may price it.
class GemPricedGradeUp : public EquipmentUpgradeScreen {
protected:
    // Writes into the shared chart in place. Level 20 with 100 gathered is a full bar, so the
    // popup offers the grade-up at once.
    GemPricedGradeUp() {
        GradeUpFinalCostTable& cost = CDataManager::dicGradeUpFinalCostTable.At(2);
        cost.priceType = "Gem";
        cost.priceValue = 300;
        cost.trainingPoint = 1'200;
        target->itemLevel = 20;
        target->itemExp = 100;
    }
    // The chart outlives the case, so the row is put back for those that run after it.
    ~GemPricedGradeUp() override { CDataManager::dicGradeUpFinalCostTable.At(2) = kept; }

    // Copied before the constructor's body changes the row; taken any later, it would keep the gem
    // price.
    const GradeUpFinalCostTable kept = CDataManager::dicGradeUpFinalCostTable.At(2);
};

TEST_F(GemPricedGradeUp, AGradeUpPricedInGemsTestsAndTakesGemsAndMedalsButNoCoins) {
    // One gem short while the medals suffice; further down it is one medal short with enough gems,
    // so each refusal has a single cause.
    user().coinData.SetCurrentCoin("Gem", 299);
    OpenPopup<GradeUpgradePopup>().SetGradeUpgradePopup(target);
    EXPECT_EQ(screen.TextOf("priceValueText"), "300");
    screen.Tap("gradeUpButton");
    EXPECT_EQ(Toast(), "Not enough Gem.") << "the coin's key, as it is";
    EXPECT_EQ(TakeWrites(), Writes{});

    // The popup stays open while the wallet changes beneath it, so the price must be tested
    // against the wallet at the tap.
    user().coinData.SetCurrentCoin("Gem", 300);
    user().coinData.SetCurrentCoin("TrainingPoint", 1'199);
    screen.Tap("gradeUpButton");
    EXPECT_EQ(Toast(), "Not enough martial medals.");
    EXPECT_EQ(TakeWrites(), Writes{});

    user().coinData.SetCurrentCoin("TrainingPoint", 1'200);
    screen.Tap("gradeUpButton");
    EXPECT_EQ(TakeWrites(), (Writes{"DB_UPDATE_BATCH MissionData InventoryData CoinData"}));
    EXPECT_EQ(target->grade, 2);
    // Exactly the price is enough: both run down to 0, and the coins are untouched.
    EXPECT_EQ(user().coinData["Gem"], 0);
    EXPECT_EQ(user().coinData["TrainingPoint"], 0);
    EXPECT_EQ(user().coinData["Gold"], 20'000);
}

} // namespace
} // namespace varnok

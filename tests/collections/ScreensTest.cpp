/*
 * Drives the collection, item book, legacy, title and mission popups by taps and checks what the
 * player sees and what is saved. A test prepares user() before it opens a popup, taps nodes by
 * their path, and uses Step() to let frames pass where a screen needs time to rebuild or animate.
 * Toast() gives the message for a refused tap, and TakeWrites() shows whether a tap saved
 * anything. Most tests end with LoadPlayer() to confirm that the result outlives the session.
 */
#include "collections/BookPopup.h"
#include "collections/CollectionPopup.h"
#include "collections/VarnokLegacyPopup.h"
#include "collections/VarnokMissionPopup.h"
#include "collections/VarnokTitlePopup.h"
#include "core/CSpriteManager.h"
#include "core/define/Names.h"
#include "core/popups/CPopupManager.h"
#include "core/popups/CommonTextPopup.h"
#include "engine/services/Audio.h"
#include "rules/collections/LegacyRules.h"
#include "tests/widgets/PlayerScreenTest.h"

namespace varnok {
namespace {

using Writes = std::vector<std::string>;

using CollectionScreens = PlayerScreenTest;

// The chain opens on ten normal stages for 100 gems, then twenty for a suit of armour, then a daily trial.
TEST_F(CollectionScreens, ProgressMissionsAreClaimedInOrderAndTheirGoTosSayWhyNot) {
    // Stage 11 means ten are cleared: the first mission can be claimed, while the second still
    // lacks ten.
    user().stageData.normalPossibleStage = 11;
    OpenPopup<VarnokMissionPopup>().SetVarnokMissionPopup();
    Inspect("varnok_missions");
    EXPECT_TRUE(screen.IsVisible("VarnokMissionInfo[0]/rewardReceiveButton"));
    // The second mission is not in turn yet, so it offers no way to its stages until the first is
    // claimed.
    EXPECT_FALSE(screen.IsVisible("VarnokMissionInfo[1]/directMoveContentsButton"));
    // The first two send him down the road, the third to the weapon trials.
    std::vector<std::string> pictures;
    // The dump covers the whole screen, so the search stops collecting after the pictures of the
    // first three rows.
    for (const NodeReport& node : screen.Dump()) {
        if (node.path.ends_with("missionImage") && pictures.size() < 3) {
            pictures.push_back(node.sprite);
        }
    }
    EXPECT_EQ(pictures, (std::vector<std::string>{CSpriteManager::GetDynamicSprites("Field_Stage_Clear"),
                                                  CSpriteManager::GetDynamicSprites("Field_Stage_Clear"),
                                                  CSpriteManager::GetDynamicSprites("Field_Daily_Dungeon_Clear")}));

    screen.Tap("VarnokMissionInfo[0]/rewardReceiveButton");
    EXPECT_EQ(TakeWrites(), (Writes{"DB_UPDATE_BATCH CoinData GuideMissionData"}));
    screen.Tap("ContentsGainPopup/okButton");
    // The rows are looked at a frame after the reward popup closes.
    Step();
    EXPECT_TRUE(screen.IsVisible("VarnokMissionInfo[0]/completeRoot"));
    EXPECT_TRUE(screen.IsVisible("VarnokMissionInfo[1]/directMoveContentsButton"));
    EXPECT_FALSE(screen.IsVisible("VarnokMissionInfo[1]/rewardReceiveButton")) << "twenty stages are not cleared";

    // Without a weapon the go-to is refused, so the tap ends in a message the test can read and
    // nothing is saved.
    user().ClearEquipmentItem("Weapon");
    screen.Tap("VarnokMissionInfo[1]/directMoveContentsButton");
    EXPECT_EQ(Toast(), "Equip a weapon first.");
    EXPECT_EQ(TakeWrites(), Writes{});

    ASSERT_TRUE(LoadPlayer());
    // The number counts the missions claimed: one paid, the second still in turn.
    EXPECT_EQ(user().guideMissionData.varnokMissionNumber, 1);
}

// Group 101 asks for a common sword, armour and shoes, for 1% health.
TEST_F(CollectionScreens, AnArmourIsGivenUpByTapsAndItsGroupCountsIt) {
    // The free armour takes slot 0 of the insert list and the locked one slot 1, the order in
    // which they join the bag.
    const ItemPtr armor = MakeItem({.itemId = 5100});
    const ItemPtr locked = MakeItem({.itemId = 5100, .isLock = true});
    user().AddItemData(armor);
    user().AddItemData(locked);
    OpenPopup<CollectionPopup>().SetCollectionPopup();
    Inspect("collection");
    EXPECT_TRUE(screen.IsVisible("gradeMark0"));
    EXPECT_TRUE(screen.IsVisible("weaponMark0"));
    EXPECT_EQ(screen.TextOf("CollectionInfo[0]/countText"), "0/3");

    // Slot 1 is the armour's place in group 101, between the sword and the shoes.
    screen.Tap("CollectionInfo[0]/CollectionSlot[1]/slotButton");
    Inspect("collection-item");
    screen.Tap("collectionInsertButton");
    Step();
    Inspect("collection-insert");
    // Nothing is ticked yet, so the button answers with a message instead of asking for
    // confirmation.
    screen.Tap("insertButton");
    EXPECT_EQ(Toast(), "Choose an item to give first.");

    // A locked item first asks to be unlocked. Agreeing saves the bag alone; no item is given up
    // by it.
    screen.Tap("itemSlotRoot/ItemSlot[1]/slotButton");
    screen.Tap("ReconfirmTextPopup/okButton");
    Step();
    EXPECT_EQ(TakeWrites(), Writes{"DB_UPDATE InventoryData"});
    EXPECT_FALSE(locked->isLock);
    // The first tap ticks the armour and the second unticks it, so the insert must again find no
    // choice.
    screen.Tap("itemSlotRoot/ItemSlot[0]/slotButton");
    screen.Tap("itemSlotRoot/ItemSlot[0]/slotButton");
    screen.Tap("insertButton");
    EXPECT_EQ(Toast(), "Choose an item to give first.") << "unticking forgets the choice";

    screen.Tap("itemSlotRoot/ItemSlot[0]/slotButton");
    screen.Tap("insertButton");
    screen.Tap("ReconfirmTextPopup/okButton");
    Step();
    EXPECT_EQ(TakeWrites(), (Writes{"DB_UPDATE_BATCH InventoryData CollectionData"}));
    EXPECT_EQ(Toast(), "Added to the collection.");
    EXPECT_EQ(screen.TextOf("CollectionInfo[0]/countText"), "1/3");

    ASSERT_TRUE(LoadPlayer());
    // The count landed on the middle slot, so the group stands at one of three.
    EXPECT_EQ(user().dicCollectionDatas.At(101).liInsertCounts, (std::vector{0, 1, 0}));
}

TEST_F(CollectionScreens, TheItemBookPaysOneEntryThenAllTheOthersAndDimsItsButton) {
    // Clears whatever the player began with, so exactly two entries have gems to collect.
    for (auto& [id, entry] : user().dicItemBooksDatas) {
        entry = {.itemId = id};
    }
    user().dicItemBooksDatas.At(1100).SetFirstItemGain();
    user().dicItemBooksDatas.At(6100).SetFirstItemGain();
    const int64_t gems = user().coinData["Gem"];
    // Read from the chart rather than written out, so the sum below follows a change of the
    // rewards.
    const int swordGems = ItemData{1100}.FindBaseTable()->itemBookRewardValue;
    const int shoesGems = ItemData{6100}.FindBaseTable()->itemBookRewardValue;
    OpenPopup<BookPopup>().SetBookPopup();
    Inspect("item-book");
    EXPECT_TRUE(screen.IsVisible("ItemBookSlot[0]/itemBookGainGemRoot"));

    // What a tap does depends on the entry: with a reward waiting it pays, and once paid the same
    // tap opens the entry's details.
    screen.Tap("ItemBookSlot[0]/slotButton");
    EXPECT_EQ(TakeWrites(), (Writes{"DB_UPDATE_BATCH CoinData ItemBookData"}));
    screen.Tap("ContentsGainPopup/okButton");
    Step();
    EXPECT_FALSE(screen.IsVisible("ItemBookSlot[0]/greyCover"));
    screen.Tap("ItemBookSlot[0]/slotButton");
    Inspect("item-book-entry");
    screen.Tap("levelViewButton");
    screen.Tap("ItemBookInfoPopup/okButton");
    Step();

    const AudioChannel& touch = engine.GetAudio().Effect("Common_Normal_Touch");
    // Other taps have played this sound already, so the count is compared with its value just
    // before the tap. The tab is the one in view, and tapping it still sounds exactly once.
    const int touches = touch.PlayCount();
    screen.Tap("itemBookTab");
    EXPECT_EQ(touch.PlayCount(), touches + 1);
    screen.Tap("collectionTab");
    EXPECT_EQ(Toast(), "The collection tab is not ready yet.");
    // The sword was paid on its own, so this pays the shoes alone; the total below would be too
    // high if the sword were paid twice.
    screen.Tap("allRewardGainButton");
    EXPECT_EQ(TakeWrites(), (Writes{"DB_UPDATE_BATCH CoinData ItemBookData"}));
    EXPECT_EQ(user().coinData["Gem"], gems + swordGems + shoesGems);

    ASSERT_TRUE(LoadPlayer());
    EXPECT_TRUE(user().dicItemBooksDatas.At(6100).isGain);
}

// Gold draws cost 3000, 6048 and 9145 at the first three steps; ten from the second step cost their sum.
TEST_F(CollectionScreens, GoldLegaciesAreDrawnOnceThenTenAtRisingPricesAndTheGemOnesKeepTheirs) {
    // One draw at step 1 costs 3000, which leaves the 997,000 checked below.
    user().coinData.SetCurrentCoin("Gold", 1'000'000);
    OpenPopup<VarnokLegacyPopup>().SetVarnokLegacyPopup();
    Inspect("legacies");
    const VarnokLegacyTypeTable& gold = CDataManager::dicVarnokLegacyTypeTable.At("Legacy_Gold");

    screen.Tap("purchaseOneButton");
    EXPECT_EQ(TakeWrites(), (Writes{"DB_UPDATE_BATCH CoinData VarnokLegacyData"}));
    EXPECT_EQ(user().coinData["Gold"], 997'000);
    Inspect("legacy-draw");
    // The cells are still appearing, so the tap must be ignored; otherwise a quick second tap
    // would spend gold before the first result is seen.
    screen.Tap("repurchaseButton1");
    EXPECT_EQ(TakeWrites(), Writes{}) << "the result is still showing";
    Step(60);
    EXPECT_TRUE(screen.IsVisible("repurchaseButton3")) << "gold has a rising price";
    // Asked before the tap, because the purchase moves the step and the same call would then give
    // the price of the next ten.
    const int64_t ten = GetLegacyBatchPrice(user(), gold, 10);
    screen.Tap("repurchaseButton1");
    EXPECT_EQ(TakeWrites(), (Writes{"DB_UPDATE_BATCH CoinData VarnokLegacyData"}));
    // The step starts at 1 and moves by one for each draw: 1 + 1 + 10 = 12.
    EXPECT_EQ(user().varnokLegacyUserData.goldStep, 12);
    EXPECT_EQ(user().coinData["Gold"], 997'000 - ten);
    // Ten draws at the second step's price would come to 60,480. The real batch climbs from step 2
    // to step 11, so it must cost more.
    EXPECT_GT(ten, 10 * 6048) << "each draw of the ten costs more than the second one did";
    screen.Tap("gainCloseButton");

    screen.Tap("legacyTypeButton2");
    // Enough for one gem draw at 100 and not for another: the 50 left over make the repurchase
    // fail on its price.
    user().coinData.SetCurrentCoin("Gem", 150);
    screen.Tap("purchaseOneButton");
    EXPECT_EQ(user().coinData["Gem"], 50);
    // Drops the save of the gem draw, so that the refused repurchase can be shown to save nothing.
    TakeWrites();
    Step(60);
    EXPECT_FALSE(screen.IsVisible("repurchaseButton3")) << "a fixed price sells no hundred";
    screen.Tap("repurchaseButton0");
    EXPECT_EQ(Toast(), Define::GetPriceTypeLackDescription("Gem"));
    EXPECT_EQ(TakeWrites(), Writes{});

    ASSERT_TRUE(LoadPlayer());
    EXPECT_EQ(user().varnokLegacyUserData.goldStep, 12);
    int levels = 0;
    for (const auto& [id, legacy] : user().dicVarnokLegacyData) {
        levels += legacy.varnokLegacyLevel;
    }
    // Equal to the gold step by coincidence. The levels are eleven gold draws and one gem draw,
    // while the step is eleven gold draws counted from 1.
    EXPECT_EQ(levels, 12);
}

// Legacy 102 adds 3 defense at its first level and 3 more at each next one; it is the gold type's second row, above
// the fourth.
TEST_F(CollectionScreens, ATappedLegacyExplainsItsPassiveAtItsNeighboursPlaceForTwoSeconds) {
    // Level 5 gives 3 + 4 x 3 = 15, the number expected in the text.
    user().dicVarnokLegacyData.At(102).varnokLegacyLevel = 5;
    OpenPopup<VarnokLegacyPopup>().SetVarnokLegacyPopup();
    // Positions are compared below, so the popup must have stopped growing first.
    Step(60); // The popup has grown to its size.
    EXPECT_FALSE(screen.IsVisible("legacyExplain"));

    screen.Tap("VarnokLegacyInfo[1]/explainButton");
    Step();
    EXPECT_TRUE(screen.IsVisible("legacyExplain"));
    EXPECT_EQ(screen.TextOf("legacyExplainText"), "Defense +15");
    // The explanation covers the row beneath the tapped one, which leaves the tapped legacy itself
    // in view.
    EXPECT_EQ(screen.BoundsOf("legacyExplain").position, screen.BoundsOf("VarnokLegacyInfo[3]").position);
    // With the single step above this makes 119, one short of two seconds at sixty steps a second.
    // Two more steps pass the limit.
    Step(118);
    EXPECT_TRUE(screen.IsVisible("legacyExplain"));
    Step(2);
    EXPECT_FALSE(screen.IsVisible("legacyExplain"));

    // Opened afresh so that its time is far from over: what hides it now is the change of type.
    screen.Tap("VarnokLegacyInfo[1]/explainButton");
    Step();
    screen.Tap("legacyTypeButton1");
    Step();
    EXPECT_FALSE(screen.IsVisible("legacyExplain")) << "another type's rows are under it";
}

// Ten draws make two full rows of five, which fit the panel; a hundred fill it and scroll.
TEST_F(CollectionScreens, ADrawThatFitsItsPanelStandsInTheMiddleOfItAsOneCellOrFullRows) {
    constexpr float kTolerance = 2;
    const auto cell = [this](int index) { return screen.BoundsOf(fmt::format("VarnokLegacyGainInfo[{}]", index)); };
    // Measures the block from the left and top of its first cell to the right and bottom of its
    // last. That holds for one cell or full rows; with a part-filled last row the last cell would
    // not reach the right edge. The cell after the last must not be visible, which shows that no
    // more were drawn than asked.
    const auto expectCentred = [&](int count) {
        const Vec2 middle = screen.BoundsOf("gainPanel").Centre();
        const Rect first = cell(0);
        const Rect last = cell(count - 1);
        EXPECT_NEAR((first.position.x + last.position.x + last.size.x) / 2, middle.x, kTolerance) << count;
        EXPECT_NEAR((first.position.y + last.position.y + last.size.y) / 2, middle.y, kTolerance) << count;
        EXPECT_FALSE(screen.IsVisible(fmt::format("VarnokLegacyGainInfo[{}]", count))) << count;
    };
    user().coinData.SetCurrentCoin("Gold", 1'000'000'000);
    OpenPopup<VarnokLegacyPopup>().SetVarnokLegacyPopup();
    // The bounds are final only after the opening animation.
    Step(60); // The popup has grown to its size.
    screen.Tap("purchaseOneButton");
    Step();
    expectCentred(1);
    // The result must finish showing before the repurchase button takes a tap.
    Step(60);
    screen.Tap("repurchaseButton1");
    Step();
    expectCentred(10);
    Step(60);
    screen.Tap("repurchaseButton3");
    Step();
    // A hundred cells are more than the panel can show, so they are not centred: the first keeps a
    // margin of 8 from the left edge.
    EXPECT_NEAR(cell(0).position.x, screen.BoundsOf("gainPanel").position.x + 8, kTolerance)
        << "a hundred start at the panel's left";
}

TEST_F(CollectionScreens, ADrawnLegacysCellStandsOnItsColourAndGlowsFromTheSecondMinimumGrade) {
    struct Case {
        int legacyId;
        std::string_view ground;
        bool isBasic;
        bool isBright;
    };
    // The four legacies cover each outcome in use: no glow, the basic glow, and the bright one on
    // two different colours. No case expects both glows together.
    const Case cases[] = {
        {101, "Green", false, false},
        {103, "Yellow", true, false},
        {105, "Pink", false, true},
        {108, "Red", false, true},
    };
    for (const Case& test : cases) {
        // The cell is spawned straight onto the popup layer, so its look is tested without a
        // purchase or the luck of a draw.
        VarnokLegacyGainInfo& cell = Spawn<VarnokLegacyGainInfo>(Node::Of(Layer::Popups));
        cell.SetVarnokLegacyInfo(user().dicVarnokLegacyData.At(test.legacyId));
        Step();
        std::string ground;
        // The last match wins, which is harmless while a single cell is on the screen.
        for (const NodeReport& node : screen.Dump()) {
            if (node.path.ends_with("backgroundImage")) {
                ground = node.sprite;
            }
        }
        EXPECT_EQ(ground, CSpriteManager::GetDynamicSprites(test.ground)) << test.legacyId;
        EXPECT_EQ(screen.IsVisible("VarnokLegacyGainInfo/effect_Basic"), test.isBasic) << test.legacyId;
        EXPECT_EQ(screen.IsVisible("VarnokLegacyGainInfo/effect_MingradeUp"), test.isBright) << test.legacyId;
        // Removed and stepped before the next round, so the next search by path meets the new cell
        // and not this one.
        cell.Destroy();
        Step();
    }
}

// Title 1001 is a new player's, worn and new; 1002 opens at stage 30.
TEST_F(CollectionScreens, AnEarnedTitleIsSeenOnceAndWornWhileAClosedOneIsRefused) {
    // Marks the title as earned and not yet seen, without playing to stage 30.
    user().dicVarnokTitleDatas.At(1002).isOpen = true;
    user().dicVarnokTitleDatas.At(1002).isFirstGain = true;
    OpenPopup<VarnokTitlePopup>().SetVarnokTitlePopup();
    Inspect("titles");
    // Opening the list saves by itself, before any title is tapped. Taking that write here lets
    // the equip below be judged on its own.
    EXPECT_EQ(TakeWrites(), Writes{"DB_UPDATE VarnokTitleData"});
    EXPECT_TRUE(screen.IsVisible("VarnokTitleInfo[1]/redCircleOnce")) << "the row keeps its dot until it is tapped";

    // The third title is still closed: it can be selected, but the equip button answers with a
    // refusal.
    screen.Tap("VarnokTitleInfo[2]/rowButton");
    screen.Tap("equipButton");
    EXPECT_EQ(Toast(), "You have not earned this title yet.");
    screen.Tap("VarnokTitleInfo[0]/rowButton");
    EXPECT_FALSE(screen.IsVisible("equipButton")) << "it is worn already";
    screen.Tap("VarnokTitleInfo[1]/rowButton");
    EXPECT_FALSE(screen.IsVisible("VarnokTitleInfo[1]/redCircleOnce"));
    // Wearing one title takes off the other, and a single save covers both changes.
    screen.Tap("equipButton");
    EXPECT_EQ(TakeWrites(), Writes{"DB_UPDATE VarnokTitleData"});
    EXPECT_FALSE(screen.IsVisible("equipButton"));
    EXPECT_TRUE(screen.IsVisible("VarnokTitleInfo[1]/equipmentState"));
    EXPECT_FALSE(screen.IsVisible("VarnokTitleInfo[0]/equipmentState"));
    // The chat data carries the worn title too, so it has to change along with the title list.
    EXPECT_EQ(user().chatData.varnokTitleId, 1002);

    ASSERT_TRUE(LoadPlayer());
    // Both flags are read back, since a save that kept only the new one would leave two titles
    // worn after a reload.
    EXPECT_TRUE(user().dicVarnokTitleDatas.At(1002).isEquipState);
    EXPECT_FALSE(user().dicVarnokTitleDatas.At(1001).isEquipState);
    EXPECT_FALSE(user().dicVarnokTitleDatas.At(1002).isFirstGain);
}

} // namespace
} // namespace varnok

/*
 * Tests the rules for buying legacies and for claiming progress missions, again on the shared
 * player and without screens. A purchase goes from price to refusal checks to the draw, and the
 * draw moves on the step that sets the next gold price. A mission is measured against the player's
 * stage progress, and each claim moves the chain to the next mission. Saves are compared through
 * TakeWrites(), and LoadPlayer() shows what they kept.
 */
#include "core/CTimeManager.h"
#include "rules/collections/LegacyRules.h"
#include "rules/collections/MissionRules.h"
#include "tests/state/PlayerTest.h"

namespace varnok {
namespace {

using Writes = std::vector<std::string>;

class LegacyRules : public PlayerTest {
protected:
    static const VarnokLegacyTypeTable& Type(std::string_view type) {
        return CDataManager::dicVarnokLegacyTypeTable.At(type);
    }
};

// Gold: 2000 x 1.012^(n - 1) + 1000 a draw, times n, rounded up, where n is the draw's step: 3000, 6048, 9145.
TEST_F(LegacyRules, ARisingPriceWalksTheStepsAndAFixedOneDoesNot) {
    const VarnokLegacyTypeTable& gold = Type("Legacy_Gold");
    EXPECT_EQ(user().varnokLegacyUserData.goldStep, 1);
    EXPECT_EQ(GetLegacyBatchPrice(user(), gold, 1), 3000);
    // The third step works out as 2000 x 1.024144 + 1000 = 3048.288, times 3 = 9144.864, rounded
    // up to 9145. A batch is the sum of its steps, not the first price times the count.
    EXPECT_EQ(GetLegacyBatchPrice(user(), gold, 3), 3000 + 6048 + 9145);
    EXPECT_EQ(GetLegacyBatchPrice(user(), Type("Legacy_Gem"), 10), 1000);

    // Exactly the price of one draw, which is enough; two would cost 3000 + 6048 = 9048.
    user().coinData.SetCurrentCoin("Gold", 3000);
    ASSERT_EQ(FindLegacyPriceRefusal(user(), gold, 1), std::nullopt);
    EXPECT_EQ(FindLegacyPriceRefusal(user(), gold, 2)->GetMessage(), "You need more: Coin.");
    const LegacyBatch batch = PurchaseLegacies(user(), gold, 1);
    EXPECT_EQ(TakeWrites(), (Writes{"DB_UPDATE_BATCH CoinData VarnokLegacyData"}));
    EXPECT_EQ(user().coinData["Gold"], 0);
    // The purchase has moved the step to 2, so the same question now has a dearer answer.
    EXPECT_EQ(GetLegacyBatchPrice(user(), gold, 1), 6048);
    ASSERT_TRUE(LoadPlayer());
    EXPECT_EQ(user().varnokLegacyUserData.goldStep, 2);
    EXPECT_EQ(user().dicVarnokLegacyData.At(batch.drawn.at(0)).varnokLegacyLevel, 1);
}

TEST_F(LegacyRules, TheLastTenLevelsOfATypeAreBoughtAtOnceAndThenItIsRefused) {
    const VarnokLegacyTypeTable& gem = Type("Legacy_Gem");
    int lastId = 0;
    // Fills every gem legacy to its top level and remembers the last one met. Lowering that one by
    // ten then leaves room for exactly ten levels in the whole type.
    for (const auto& [id, row] : CDataManager::dicVarnokLegacyStatTable) {
        if (row.legacyTypeId == gem.legacyTypeId) {
            user().dicVarnokLegacyData.At(id).varnokLegacyLevel = row.legacyMaxLevel;
            lastId = id;
        }
    }
    const int top = CDataManager::dicVarnokLegacyStatTable.At(lastId).legacyMaxLevel;
    user().dicVarnokLegacyData.At(lastId).varnokLegacyLevel = top - 10;
    user().coinData.SetCurrentCoin("Gem", 5000);

    // Eleven is one more than the room left, so the whole batch is refused instead of being cut to
    // ten.
    EXPECT_EQ(FindLegacyLevelRefusal(user(), gem, 11), (Refusal{396, {"Gem legacy"}}));
    ASSERT_EQ(FindLegacyLevelRefusal(user(), gem, 10), std::nullopt);
    const LegacyBatch batch = PurchaseLegacies(user(), gem, 10);
    // With the others full, each draw can land on this legacy alone, which makes the result
    // predictable.
    EXPECT_EQ(batch.drawn, std::vector<int>(10, lastId));
    EXPECT_EQ(user().coinData["Gem"], 4000);
    EXPECT_EQ(FindLegacyLevelRefusal(user(), gem, 1), (Refusal{396, {"Gem legacy"}}));
    // Two gains of one legacy share a single key. Both later numbers equal the top level here,
    // because the purchase has just filled it.
    EXPECT_EQ(MakeLegacyGainData(user(), {lastId, lastId}), Format(R"({{"{0}":"[2,{1},{1}]"}})", lastId, top));
    EXPECT_EQ(GetLegacyTypeName("Legacy_RiftPoint"), "Rift legacy");
}

TEST_F(LegacyRules, ALegacyThatTheChartGainedLaterIsMadeAtLevelZeroAtLoad) {
    const int added = CDataManager::dicVarnokLegacyStatTable.begin()->first;
    // A level on another legacy shows that the load adds the absent one without disturbing those
    // already saved.
    user().dicVarnokLegacyData.At(CDataManager::dicVarnokLegacyStatTable.Keys().back()).varnokLegacyLevel = 3;
    // Saving without this id leaves the player as if the chart had gained the row after the save.
    user().dicVarnokLegacyData.Remove(added);
    ASSERT_TRUE(user().SetVarnokLegacyData(true));
    ASSERT_TRUE(LoadPlayer());
    ASSERT_NE(user().dicVarnokLegacyData.Find(added), nullptr);
    EXPECT_EQ(user().dicVarnokLegacyData.At(added).varnokLegacyLevel, 0);
    EXPECT_EQ(user().dicVarnokLegacyData.At(CDataManager::dicVarnokLegacyStatTable.Keys().back()).varnokLegacyLevel, 3);
}

class MissionRules : public PlayerTest {
protected:
    static VarnokMissionTable Mission(std::string key, int number) {
        return {.missionExplainDescId = std::move(key), .missionNumber = number};
    }
};

// The possible stage is the one open next, so it must be greater than the mission's number: 30
// completes mission 29 but not 30. For the daily dungeon 2006 counts as 6, which completes 5 but
// not 6. A key without a stage kind is never complete, even for a number as low as -5.
TEST_F(MissionRules, AMissionIsDoneOnceItsKindHasPassedItsNumber) {
    StageData stages;
    stages.normalPossibleStage = 30;
    stages.axePossibleStage = 2006;
    EXPECT_FALSE(IsVarnokMissionComplete(stages, Mission("Field_Stage_Clear", 30)));
    EXPECT_TRUE(IsVarnokMissionComplete(stages, Mission("Field_Stage_Clear", 29)));
    EXPECT_TRUE(IsVarnokMissionComplete(stages, Mission("Field_Daily_Dungeon_Clear", 5)));
    EXPECT_FALSE(IsVarnokMissionComplete(stages, Mission("Field_Daily_Dungeon_Clear", 6)));
    stages.raidPossibleStageType1 = 99;
    EXPECT_TRUE(IsVarnokMissionComplete(stages, Mission("Field_Raid_Dungeon_Clear", 98)));
    EXPECT_FALSE(IsVarnokMissionComplete(stages, Mission("Field_Pet_Clear", -5)));
    EXPECT_EQ(FindMissionStageKind(Mission("Field_HardStage_Clear", 1)), eStageBattleType::NormalStage);
    EXPECT_EQ(FindMissionStageKind(Mission("Field_Pet_Clear", 1)), std::nullopt);
}

// The chain opens on ten normal stages for 100 gems, then twenty for a piece of equipment.
TEST_F(MissionRules, ClaimsMoveTheChainOnInOrderAndAFullBagRefusesCoinsToo) {
    EXPECT_EQ(FindMissionClaimRefusal(user(), IsCurrentVarnokMissionComplete(user())), Refusal{401});
    // Stage 21 means twenty are cleared, which covers the first two missions, so both can be
    // claimed without touching the stages again.
    user().stageData.normalPossibleStage = 21;
    ASSERT_TRUE(IsCurrentVarnokMissionComplete(user()));

    const ItemList bag = user().liItemDatas;
    // The refusal must come although the mission in turn pays gems, which take no room in the bag.
    // The old list is put back before any claim can save the overfull one.
    for (int i = 0; i < 1000; ++i) {
        user().AddItemData(MakeItem({.itemId = 1100}));
    }
    EXPECT_NE(FindMissionClaimRefusal(user(), true), std::nullopt);
    user().liItemDatas = bag;

    const int64_t gems = user().coinData["Gem"];
    ASSERT_EQ(FindMissionClaimRefusal(user(), true), std::nullopt);
    EXPECT_EQ(ClaimVarnokMission(user()).value, 100);
    EXPECT_EQ(TakeWrites(), (Writes{"DB_UPDATE_BATCH CoinData GuideMissionData"}));
    const MissionReward item = ClaimVarnokMission(user());
    ASSERT_NE(item.item, nullptr);
    EXPECT_EQ(item.item->itemId, 5300);
    // Only the first write is compared. The bag, the item book and the chain belong in one batch,
    // so an item cannot be saved while its mission stays claimable.
    EXPECT_EQ(TakeWrites().front(), "DB_UPDATE_BATCH InventoryData ItemBookData GuideMissionData");

    ASSERT_TRUE(LoadPlayer());
    EXPECT_EQ(user().guideMissionData.varnokMissionNumber, 2);
    EXPECT_EQ(user().coinData["Gem"], gems + 100);
    EXPECT_EQ(user().liItemDatas.back()->itemId, 5300);
    // The third mission asks for something other than normal stages, so stage 21 does not complete
    // it.
    EXPECT_FALSE(IsCurrentVarnokMissionComplete(user()));
}

TEST_F(MissionRules, TheRaidsGoToTellsOfItsResetBeforeItsLevelAndOfItsEnd) {
    using enum eStageBattleType;
    // Gives 0 when the way is open, so a refusal and its absence can be compared alike.
    const auto textOf = [](eStageBattleType kind) {
        const std::optional<GoToRefusal> refusal = FindStageGoToRefusal(user(), kind);
        return refusal ? refusal->refusal.textId : 0;
    };
    EXPECT_EQ(textOf(RaidStage), 163);
    EXPECT_EQ(textOf(ThiefStage), 163);
    EXPECT_EQ(textOf(NormalStage), 0);

    // The player is still below the level, so 145 in place of 163 shows that the raid looks at its
    // reset first.
    SetNow(DateTime(2026, 3, 2, 3, 0, 0)); // Monday night, while the raid's ranks are settled.
    const std::optional<GoToRefusal> settling = FindStageGoToRefusal(user(), RaidStage);
    ASSERT_NE(settling, std::nullopt);
    EXPECT_EQ(settling->refusal.textId, 145);
    EXPECT_FLOAT_EQ(settling->seconds, 1.2f);
    EXPECT_EQ(textOf(ThiefStage), 163) << "the den tests its level first";

    // Midweek, outside the settling, and with level enough, so the checks further down the order
    // are reached.
    SetNow(DateTime(2026, 3, 4, 12, 0, 0));
    user().playerData.level = 60;
    // One past the last row of the table means that every raid stage is cleared.
    user().stageData.raidPossibleStageType1 = CDataManager::dicRaidStageTable.Count() + 1;
    const std::optional<GoToRefusal> allDone = FindStageGoToRefusal(user(), RaidStage);
    ASSERT_NE(allDone, std::nullopt);
    EXPECT_EQ(allDone->refusal.textId, 442);
    EXPECT_FLOAT_EQ(allDone->seconds, 0.7f);
    user().stageData.raidPossibleStageType1 = 1;
    EXPECT_EQ(textOf(RaidStage), 524) << "its tab is not in the game yet";

    user().ClearEquipmentItem("Weapon");
    EXPECT_EQ(textOf(NormalStage), 300);
}

} // namespace
} // namespace varnok

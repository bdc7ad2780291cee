/*
 * Checks how the smaller tables of a player pass between the charts, the UserData in memory and
 * the rows on the server. Some tests read the rows that a new player's load has left there; others
 * store a row by hand, load the player and look at both the records and the commands that were
 * sent. The charts are shared state that a load consults, so a test that needs an extra chart row
 * adds it before loading.
 */
#include "tests/state/PlayerTest.h"

namespace varnok {
namespace {

using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

/// The tables of purchases, limits, passes, timers, collectibles, rewards and the raid.
class PlayerTablesTest : public PlayerTest {
protected:
    PlayerTablesTest() { EnablePopups(); }

    /// A list column of a stored row.
    std::vector<Json> StoredList(std::string_view table, std::string_view column) {
        // These columns hold their list as JSON text, such as "[0,0,0]", which GetList turns back
        // into elements.
        return GetList(StoredRow(table)[column]).Elements();
    }
};

TEST_F(PlayerTablesTest, ANewPlayersRowsHoldWhatTheServerKeeps) {
    struct Case {
        std::string_view table;
        std::string_view row;
    };
    // The rows are compared as dumped text, so the order of the columns and the difference between
    // 0 and "0" count too. Flags are stored as 0 or 1, and lists as JSON text inside a string,
    // hence the escaped quotes.
    const Case cases[] = {
        {"PurchaseData", R"({"inventoryBagCount":1})"},
        {"GetFreeData", R"({"freeWeaponBoxEndTime":"","freeDefenseBoxEndTime":"","freeAccessoryBoxEndTime":""})"},
        {"TimeData", R"({"DailyDateTime":"2026-03-04 12:00:00Z"})"},
        {"UserFirstActionData",
         R"({"isFirstStageClear":0,"isFirstAttackUpBoost":0,"isFirstAttackSpeedBoost":0,"isFirstMoveSpeedBoost":0})"},
        {"GachaRewardData", R"({"GachaRewardType":"[\"Weapon\",\"Defense\",\"Accessory\"]","GachaStepValue":"[0,0,0]",)"
                            R"("RemainCount":"[0,0,0]","RiftHardStageChargingCount":0})"},
        {"CostumeSetData", R"({"costumeSetId":"[1,2,3,4]","setNumber":"[2,2,2,2]"})"},
        {"PetData", R"({"petId":"[1000,2000,3000,4000]","petLevel":"[1,1,1,1]","isPurchase":"[0,0,0,0]"})"},
        {"BeginnerAttendanceData", R"({"dayIndex":0,"isReceive":0})"},
        {"MonthlyAttendanceData", R"({"dayIndex":0,"isReceive":0})"},
        {"SeasonAttendanceData", R"({"dayIndex":0,"isReceive":0,"curRewardAdsCount":0})"},
        {"GameConnectTimeData", R"({"GameConnectTime":0})"},
        {"RaidCharacterOrderData", R"({"CharacterOrder":"[\"-1\",\"-1\",\"-1\",\"-1\"]"})"},
    };
    for (const Case& table : cases) {
        EXPECT_EQ(StoredRow(table.table).Dump(), table.row) << table.table;
    }
    // The raid starts with the full health of the first raid stage in the chart and no ticket
    // used.
    EXPECT_EQ(user().raidData, (RaidData{CDataManager::dicRaidStageTable.At(1).enemyHp, 0}));
    EXPECT_EQ(StoredRow("VarnokLegacyData")["GoldStep"], 1);
    EXPECT_EQ(StoredRow("VarnokLegacyData")["TrainingPointStep"], 1);
}

TEST_F(PlayerTablesTest, ANewPlayersLimitsAndPassesHaveAFreshEntryForEveryChartRow) {
    const std::vector<Json> counts = StoredList("PurchaseLimitData", "CurrentCount");
    ASSERT_THAT(counts, SizeIs(CDataManager::dicPurchaseLimitTable.size()));
    // Counts are matched to products by position alone, so the stored list must follow the order
    // in which the chart is walked.
    size_t product = 0;
    for (const auto& [code, limit] : CDataManager::dicPurchaseLimitTable) {
        EXPECT_EQ(counts[product++], limit.purchaseLimitCount) << code;
    }
    EXPECT_THAT(StoredList("PurchaseLimitData", "ProductEndDateTime"), Each(Json("")));
    EXPECT_THAT(StoredList("PurchaseLimitData", "IsDailyReceive"), Each(Json(0)));

    // The four passes share the single row of StagePassData. Each has three columns of its own:
    // the ids, the free gains and the purchased gains, in that order.
    const std::pair<std::string_view, std::array<std::string_view, 3>> passes[] = {
        {"Stage", {"stagePassNumberId", "isFreePassGain", "isPurchasePassGain"}},
        {"RiftStage", {"riftStagePassNumberId", "isRiftFreePassGain", "isRiftPurchasePassGain"}},
        {"RiftHardStage", {"riftHardstagePassNumberId", "isRiftHardFreePassGain", "isRiftHardPurchasePassGain"}},
        {"Level", {"levelPassNumberId", "isLevelFreePassGain", "isLevelPurchasePassGain"}},
    };
    for (const auto& [category, columns] : passes) {
        const size_t steps = CDataManager::dicStagePassTable.At(category).size();
        // Each() also passes on an empty list, so without this check a category with no steps
        // would make the flag checks below prove nothing.
        EXPECT_GT(steps, 0u) << category;
        EXPECT_THAT(StoredList("StagePassData", columns[0]), SizeIs(steps)) << category;
        EXPECT_THAT(StoredList("StagePassData", columns[1]), AllOf(SizeIs(steps), Each(Json(0)))) << category;
        EXPECT_THAT(StoredList("StagePassData", columns[2]), AllOf(SizeIs(steps), Each(Json(0)))) << category;
    }
}

TEST_F(PlayerTablesTest, RowsWithNothingMissingLoadAsStoredWithoutASave) {
    struct Case {
        std::string_view table;
        std::string_view row;
        std::function<void()> check;
    };
    // The loader is lenient about form: the number 7 becomes the text "7", "3" becomes a number
    // and "true" a flag. What a row leaves out is filled in memory: legacy 102 gets level 0, pet
    // 1000 gets level 1 unpurchased, and the raid order is padded with "-1" to four places. An
    // absent GoldStep loads as 0, whereas a new player's row starts at 1.
    const Case cases[] = {
        {"VarnokLegacyData", R"({"VarnokLegacyId":[101],"Level":[3],"TrainingPointStep":4})",
         [] {
             EXPECT_EQ(user().varnokLegacyUserData, (VarnokLegacyUserData{.goldStep = 0, .trainingPointStep = 4}));
             EXPECT_EQ(user().dicVarnokLegacyData.At(101).varnokLegacyLevel, 3);
             EXPECT_EQ(user().dicVarnokLegacyData.At(102).varnokLegacyLevel, 0);
         }},
        {"CollectionData", R"({"collectionGroupId":[101],"InsertCounts":["0,1,0"]})",
         [] { EXPECT_THAT(user().dicCollectionDatas.At(101).liInsertCounts, ElementsAre(0, 1, 0)); }},
        {"RaidCharacterOrderData", R"({"CharacterOrder":["Axe",7]})",
         [] { EXPECT_THAT(user().raidCharacterOrderData.liRaidChracterOrder, ElementsAre("Axe", "7", "-1", "-1")); }},
        {"RaidData", R"({"CurrentEnemyHP":80.5,"RaidStageTicketUsedCount":"3"})",
         [] {
             EXPECT_EQ(user().raidData, (RaidData{80.5, 3}));
         }},
        {"PetData", R"({"petId":[2000],"petLevel":[4],"isPurchase":["true"]})",
         [] {
             EXPECT_EQ(user().dicPetDatas.At(2000), (PetData{2000, 4, true}));
             EXPECT_EQ(user().dicPetDatas.At(1000), (PetData{1000, 1, false}));
         }},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.table);
        // Each case gets a guest with nothing stored, so the row inserted next is the only one its
        // table has.
        LogInNewPlayer();
        Store(row.table, row.row);

        // A lone "read" means that neither the conversions nor the records filled in led to a
        // write.
        EXPECT_EQ(LoadAndTrace(row.table), "read");
        row.check();
    }
}

// The ids 9999 and "Gone" have no chart row. A load that built its records from the charts alone
// would drop them, and the next save would then erase them from the server.
TEST_F(PlayerTablesTest, RecordsWhoseChartRowsWentAreKeptAndSavedBack) {
    user().dicContentsLimitDatas["Gone"] = {"Gone", 2, 1};
    user().dicRiftStagePassDatas[9999] = {9999, true, false};
    user().dicCostumeDatas[9999] = {.costumeId = 9999, .isPurchase = true};
    user().dicCostumeSetDatas[9999] = {9999, 3};
    user().dicCutSceneDatas["Gone"] = {"Gone", true};
    user().dicVarnokTitleDatas[9999] = {.varnokTitleId = 9999, .isOpen = true};
    user().dicMissionDatas["Gone"] = {"Gone", 5, true};
    user().dicCollectionDatas[9999] = {9999, {1, 0}};
    SaveEverything();
    // LoadPlayer puts a new UserData in place, so this second owner keeps the saved one alive for
    // the comparisons.
    const std::shared_ptr<UserData> saved = userData;

    ASSERT_TRUE(LoadPlayer());

    // Only the two purchase limit tables are written by this load; the records without a chart row
    // cause no write of their own.
    EXPECT_THAT(TakeWrites(), ElementsAre("DB_UPDATE OneTimePurchaseLimitData", "DB_UPDATE PurchaseLimitData"));
    EXPECT_EQ(user().dicContentsLimitDatas, saved->dicContentsLimitDatas);
    EXPECT_EQ(user().dicRiftStagePassDatas, saved->dicRiftStagePassDatas);
    // Only the one record is compared here, not the whole table as for the others.
    EXPECT_EQ(user().dicCostumeDatas.At(9999), saved->dicCostumeDatas.At(9999));
    EXPECT_EQ(user().dicCostumeSetDatas, saved->dicCostumeSetDatas);
    EXPECT_EQ(user().dicCutSceneDatas, saved->dicCutSceneDatas);
    EXPECT_EQ(user().dicVarnokTitleDatas, saved->dicVarnokTitleDatas);
    EXPECT_EQ(user().dicMissionDatas, saved->dicMissionDatas);
    EXPECT_EQ(user().dicCollectionDatas, saved->dicCollectionDatas);
}

TEST_F(PlayerTablesTest, PlayTimeIsStoredInWholeSecondsWithHalvesToEven) {
    // The halves tell the rounding rules apart: 60.5 goes down to the even 60, where rounding
    // halves up would give 61, while 59.5 and 61.5 go up to 60 and 62. All three are exact as
    // floats, so they are true halves.
    const std::pair<float, int> cases[] = {{59.5f, 60}, {60.5f, 60}, {61.5f, 62}, {0.4f, 0}};
    for (const auto& [seconds, stored] : cases) {
        user().gameConnectTimeData.m_gameConnectTime = seconds;
        ASSERT_TRUE(user().SetGameConnectTimeData(true));
        EXPECT_EQ(StoredRow("GameConnectTimeData")["GameConnectTime"], stored) << seconds;
    }
}

TEST_F(PlayerTablesTest, ALegacySaveSendsAGainTextOnlyWhenItHasOne) {
    ASSERT_TRUE(user().SetVarnokLegacyData(true));
    ASSERT_TRUE(user().SetVarnokLegacyData(true, R"({"Gold":"-300"})"));

    // The size is asserted before the requests are indexed, since a save that sent nothing would
    // leave the list too short.
    ASSERT_THAT(requests, SizeIs(2));
    EXPECT_FALSE(requests[0].data.Contains("gain_data"));
    // The gain travels as the very text that was passed in, not as a nested JSON object.
    EXPECT_EQ(requests[1].data["gain_data"], R"({"Gold":"-300"})");
    EXPECT_FALSE(requests[1].data.Contains("log"));
}

TEST_F(PlayerTablesTest, EachEventShopKeepsItsOwnCountsWhateverTheOrderOfTheKeys) {
    // The second shop must be in the chart before the load, because counts are kept only for event
    // shops that the chart has.
    CDataManager::dicEventShopTable["Event_Second"] = {{.eventShopTableId = 5, .productLimitCount = 3},
                                                       {.eventShopTableId = 6, .productLimitCount = 4}};
    LogInNewPlayer();
    // Ids and counts are paired by position within each event: for Event_Second, product 6 has 1
    // left and product 5 has 0. The events and the ids are both stored out of order on purpose, so
    // a loader that went by position across the events would mix the shops up.
    Store("EventLimitData", R"({"EventLimitIds":{"Event_Second":[6,5],"Event_GoldDragon":[2,1]},
                                "EventLimitCounts":{"Event_Second":[1,0],"Event_GoldDragon":[7,8]}})");

    EXPECT_EQ(LoadAndTrace("EventLimitData"), "read");

    EXPECT_THAT(user().dicEventLimitDatas.Keys(), ElementsAre("Event_GoldDragon", "Event_Second"));
    // The records come out in the chart's order, 5 before 6. The 0 of product 5 stays 0 and is not
    // taken for a missing count, which would bring back its limit of 3.
    EXPECT_THAT(user().dicEventLimitDatas.At("Event_Second"), ElementsAre(EventLimitData{5, 0}, EventLimitData{6, 1}));
    const std::vector<EventLimitData>& dragon = user().dicEventLimitDatas.At("Event_GoldDragon");
    EXPECT_EQ(dragon.at(0), (EventLimitData{1, 8}));
    EXPECT_EQ(dragon.at(1), (EventLimitData{2, 7}));
}

} // namespace
} // namespace varnok

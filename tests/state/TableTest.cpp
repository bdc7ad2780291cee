/*
 * Checks that a player's records survive a save and a load, and that a refused request neither
 * loses nor overwrites them. The tests change records through user(), save them, load again and
 * compare the outcome with a UserData kept from before. RefuseRequests makes chosen requests fail,
 * and its filter holds until another one replaces it, so a test passes an empty one before the
 * load that has to succeed. TakeRequests empties the list of requests, so a call made after a load
 * leaves only later requests for the next check.
 */
#include "net/ZRNetManager.h"
#include "tests/state/PlayerTest.h"

namespace varnok {
namespace {

using testing::ElementsAre;

class TableTest : public PlayerTest {
protected:
    // The tests count error popups by closing them, so popups have to be able to open.
    TableTest() { EnablePopups(); }
};

/// Compares the records themselves, so that a column which is neither written nor read cannot go unnoticed.
void ExpectSameRecords(const UserData& actual, const UserData& expected) {
// EXPECT_TRUE on a comparison prints neither value, so the field's name is added to tell which
// record differs. It does not end the function, so one run names every field that differs.
#define EXPECT_SAME(records) EXPECT_TRUE(actual.records == expected.records) << #records
    EXPECT_SAME(playerData);
    EXPECT_SAME(stageData);
    EXPECT_SAME(stageFirstClearData);
    EXPECT_SAME(guideMissionData);
    EXPECT_SAME(userFirstActionData);
    EXPECT_SAME(coinData);
    EXPECT_SAME(dicForceStatDatas);
    EXPECT_SAME(dicMindStatDatas);
    EXPECT_SAME(dicBuffStatDatas);
    EXPECT_SAME(currentEquipmentTypeData);
    EXPECT_SAME(dicItemBooksDatas);
    EXPECT_SAME(dicCostumeDatas);
    EXPECT_SAME(dicCostumeSetDatas);
    EXPECT_SAME(dicPetDatas);
    EXPECT_SAME(dicCutSceneDatas);
    EXPECT_SAME(dicVarnokTitleDatas);
    EXPECT_SAME(dicVarnokLegacyData);
    EXPECT_SAME(varnokLegacyUserData);
    EXPECT_SAME(dicCollectionDatas);
    EXPECT_SAME(purchaseData);
    EXPECT_SAME(dicPurchaseLimitDatas);
    EXPECT_SAME(dicOneTimePurchaseLimitData);
    EXPECT_SAME(dicEventLimitDatas);
    EXPECT_SAME(dicContentsLimitDatas);
    EXPECT_SAME(dicStagePassDatas);
    EXPECT_SAME(dicRiftStagePassDatas);
    EXPECT_SAME(dicRiftHardStagePassDatas);
    EXPECT_SAME(dicLevelPassDatas);
    EXPECT_SAME(rewardAdsData);
    EXPECT_SAME(getFreeData);
    EXPECT_SAME(timeData);
    EXPECT_SAME(timeRewardData);
    EXPECT_SAME(offlineRewardData);
    EXPECT_SAME(gameConnectTimeData);
    EXPECT_SAME(dicGameConnectRewardDatas);
    EXPECT_SAME(dicMissionDatas);
    EXPECT_SAME(dicGachaRewardData);
    EXPECT_SAME(gachaRewardUserData);
    EXPECT_SAME(beginnerAttendanceData);
    EXPECT_SAME(monthlyAttendanceData);
    EXPECT_SAME(seasonAttendanceData);
    EXPECT_SAME(raidCharacterOrderData);
    EXPECT_SAME(raidData);
#undef EXPECT_SAME
    // The list holds pointers, so the items are compared through them. Lists of different lengths
    // are unequal, and so are the same items in another order.
    const auto isSameItem = [](const ItemPtr& a, const ItemPtr& b) { return *a == *b; };
    EXPECT_TRUE(std::ranges::equal(actual.liItemDatas, expected.liItemDatas, isSameItem));
}

TEST_F(TableTest, ANewPlayerStartsWithHisSwordCostumeAndTitle) {
    ASSERT_EQ(user().liItemDatas.size(), 1u);
    // Fields left out of the initializer must hold the defaults of ItemData, so this checks the
    // whole item and not just the three named here.
    EXPECT_EQ(*user().liItemDatas[0], (ItemData{.itemId = 1100, .equipmentState = "Sword", .isLock = true}));
    // Compares the pointers: the worn weapon is the very item in the list, so a change made
    // through one is seen through the other.
    EXPECT_EQ(user().GetEquimentItemData("Weapon"), user().liItemDatas[0]);
    EXPECT_TRUE(user().dicItemBooksDatas.At(1100).isPossibleGain);
    EXPECT_FALSE(user().dicItemBooksDatas.At(2100).isPossibleGain);
    EXPECT_EQ(user().liEquipForceStatDatas.size(), 4u);
    EXPECT_TRUE(user().dicBuffStatDatas.At(CDataManager::GetConst("Default_Buff")).isEquipment);
    EXPECT_TRUE(user().dicCostumeDatas.At(user().chatData.costumeId).isPurchase);
    EXPECT_EQ(user().chatData.varnokTitleId, 1001);
    EXPECT_EQ(user().purchaseData.inventoryBagCount, 1);
    EXPECT_EQ(user().timeData.dailyDateTime, Now());
    EXPECT_EQ(user().stageData, StageData());
    EXPECT_THAT(user().raidCharacterOrderData.liRaidChracterOrder, ElementsAre("-1", "-1", "-1", "-1"));

    // Each column is a list written as a string, with one entry per item at the same position in
    // every column. The three potentials of an item share one entry, joined by commas. The text is
    // compared exactly, so a change of column order or number format fails here.
    EXPECT_EQ(StoredRow("InventoryData").Dump(),
              R"({"itemId":"[1100]","grade":"[1]","itemLevel":"[1]","itemExp":"[0]","EquipmentState":"[\"Sword\"]",)"
              R"("isLock":"[1]","LimitUpPassiveTypes":"[\"-1,-1,-1\"]","LimitUpPassiveValues":"[\"0,0,0\"]",)"
              R"("isLimitUpLocks":"[\"0,0,0\"]"})");
    EXPECT_EQ(StoredRow("OfflineRewardData").Dump(), R"({"OfflineStartTime":""})");
    EXPECT_EQ(StoredRow("Rank_RaidStage").Dump(), R"({"RankRaidStageClear":0})");
    EXPECT_EQ(StoredRow("Rank_RiftHardStage").Dump(), R"({"RankRiftHardStageClear":1000})");
}

TEST_F(TableTest, ANewPlayersTablesLoadAgainEqualAndOnlyThePurchaseLimitsAreWritten) {
    // The shared pointer keeps the first records alive. The comparison below needs the load to put
    // a new object in userData; with the same object it would compare the records with themselves.
    const std::shared_ptr<UserData> created = userData;

    ASSERT_TRUE(LoadPlayer());

    ExpectSameRecords(user(), *created);
    // The 2 are the writes named in the next check, which leaves 41 requests for the rest of the
    // load. A request added to the load has to be added here.
    EXPECT_EQ(requests.size(), 41u + 2);
    EXPECT_THAT(TakeWrites(), ElementsAre("DB_UPDATE OneTimePurchaseLimitData", "DB_UPDATE PurchaseLimitData"));
}

TEST_F(TableTest, AVeteranComesBackUnchanged) {
    BecomeVeteran();
    const std::shared_ptr<UserData> saved = userData;

    ASSERT_TRUE(LoadPlayer());

    ExpectSameRecords(user(), *saved);
    EXPECT_EQ(user().liItemDatas.size(), 600u);
    // BattleSelection lies outside UserData, so ExpectSameRecords does not cover it.
    EXPECT_EQ(BattleSelection::Instance().currentUserWeaponType, "Spear");
    EXPECT_EQ(user().GetWeaponSubType(), "Spear");
    for (const std::string_view slot : UserData::equipmentItemTypes) {
        EXPECT_EQ(user().GetEquimentItemData(slot)->equipmentState, "Spear") << slot;
    }
    EXPECT_EQ(user().dicCostumeDatas.At(user().chatData.costumeId).equipmentState, "Spear");
}

TEST_F(TableTest, APotentialsValueComesBackAsTheSameFloatThoughSevenDigitsCannotHoldIt) {
    // Seven digits would write 0.59999996 as 0.6, which reads back as the next float up. Nine
    // significant digits are enough for any float.
    user().liItemDatas[0]->liLimitUpPassiveValues = {1.0f / 3, 12.345678f, 0.59999996f};
    SaveEverything();

    ASSERT_TRUE(LoadPlayer());

    // ElementsAre compares with == and allows no tolerance, so a value that is off by one float
    // fails.
    EXPECT_THAT(user().liItemDatas[0]->liLimitUpPassiveValues, ElementsAre(1.0f / 3, 12.345678f, 0.59999996f));
}

TEST_F(TableTest, ALoadSortsTheChartsForDisplayAndTakesFinishedLegaciesOutOfTheDraw) {
    // The last entry of each chart is given the lowest index, so it can only come first if the
    // load has sorted the chart.
    const int forceId = CDataManager::dicForceStatTable.Keys().back();
    const int costumeId = CDataManager::dicCostumeTable.Keys().back();
    const int setId = CDataManager::dicCostumeSetTable.Keys().back();
    CDataManager::dicForceStatTable.At(forceId).front().sortingIndex = -1;
    CDataManager::dicCostumeTable.At(costumeId).sortingIndex = -1;
    CDataManager::dicCostumeSetTable.At(setId).sortingIndex = -1;
    // A reference into the chart, so that the last check reads the draw as the load left it. The
    // draw needs a second legacy, since its front is read again after this one is gone.
    const std::vector<VarnokLegacyRate>& draw = CDataManager::dicVarnokLegacyRateTable.begin()->second;
    const int legacyId = draw.front().varnokLegacyId;
    // A legacy at its highest level is finished. It has to be saved as well, because the load
    // works from the stored records.
    user().dicVarnokLegacyData.At(legacyId).varnokLegacyLevel =
        CDataManager::dicVarnokLegacyStatTable.At(legacyId).legacyMaxLevel;
    user().SetVarnokLegacyData(true);

    ASSERT_TRUE(LoadPlayer());

    EXPECT_EQ(CDataManager::dicForceStatTable.begin()->first, forceId);
    EXPECT_EQ(CDataManager::dicCostumeTable.begin()->first, costumeId);
    EXPECT_EQ(CDataManager::dicCostumeSetTable.begin()->first, setId);
    EXPECT_NE(draw.front().varnokLegacyId, legacyId);
}

TEST_F(TableTest, AFailureAtAnyRequestOfAVeteransLoadShowsOnePopupAndOverwritesNothing) {
    BecomeVeteran();
    const std::shared_ptr<UserData> saved = userData;
    ASSERT_TRUE(LoadPlayer());
    // An undisturbed load gives the number of requests to try, so the loop keeps up when the load
    // gains or loses one.
    const size_t requestCount = TakeRequests().size();

    for (size_t failing = 1; failing <= requestCount; ++failing) {
        SCOPED_TRACE(failing);
        // A request is already in the list when the filter sees it, so the first one finds a size
        // of 1 and the loop starts at 1.
        RefuseRequests([&](const Request&) { return requests.size() == failing; });
        EXPECT_FALSE(LoadPlayer());
        // Nothing is sent after the refused request, nor is that request sent again.
        EXPECT_EQ(TakeRequests().size(), failing);
        EXPECT_EQ(CloseErrorPopups(), 1);
    }

    RefuseRequests({});
    ASSERT_TRUE(LoadPlayer());
    ExpectSameRecords(user(), *saved);
}

TEST_F(TableTest, AFailureAtAnyRequestOfAFirstLoadStopsItAndTheNextLoginCompletesThePlayer) {
    // The very first load sorted the force chart, whose order a new player's records take.
    LogInNewPlayer();
    ASSERT_TRUE(LoadPlayer());
    const std::shared_ptr<UserData> undisturbed = userData;

    // The first load of a table reads, inserts, reads again and may write back.
    for (size_t failingStep = 1; failingStep <= 4; ++failingStep) {
        LogInNewPlayer();
        for (const std::string_view table : kUserDataTableNames) {
            SCOPED_TRACE(fmt::format("request {} of {}", failingStep, table));
            size_t step = 0;
            // The table is compared first, so step counts the requests for this table alone.
            RefuseRequests([&](const Request& request) { return request.table == table && ++step == failingStep; });
            const bool isLoaded = LoadTable(table);
            // A table that sends fewer requests than failingStep is never refused. With
            // failingStep 4 and a table that sends 3, step ends at 3, the load succeeds and no
            // popup opens.
            EXPECT_EQ(isLoaded, step < failingStep);
            EXPECT_LE(step, failingStep);
            EXPECT_EQ(CloseErrorPopups(), isLoaded ? 0 : 1);

            RefuseRequests({});
            // Completes this table before the next is tried, so each failure meets earlier tables
            // that are whole.
            ASSERT_TRUE(LoadTable(table));
        }
        ExpectSameRecords(user(), *undisturbed);
    }
}

TEST_F(TableTest, ALostConnectionShowsOnePopupToo) {
    ZRNetManager::SetPatience({.retryWindow = std::chrono::milliseconds(100)}); // A few attempts, however many.
    // Fails below the server's answers, as a lost connection does, so the request is tried again
    // until the retry window has passed.
    engine.Http().interceptor = [](const HttpRequest&) { return HttpInterception::Fail(); };

    EXPECT_FALSE(user().SetPetData(false));
    EXPECT_EQ(CloseErrorPopups(), 1);
    // The setting is not held by the fixture, so it is put back for the tests that follow.
    ZRNetManager::SetPatience({});
}

TEST_F(TableTest, ATableThatFailedToLoadIsNeverSavedBlank) {
    BecomeVeteran();
    const auto refuseInventory = [](const Request& request) { return request.table == "InventoryData"; };
    RefuseRequests(refuseInventory);
    ASSERT_FALSE(LoadPlayer());
    TakeRequests();

    EXPECT_FALSE(user().SetInventoryData(true));
    // A save of a table that has not loaded reads it first. That read is refused here, so no
    // update follows and the blank records stay off the server.
    EXPECT_THAT(TakeRequests(), ElementsAre("DB_PRIVATE_CONTENTS InventoryData"));

    ASSERT_FALSE(LoadPlayer());
    TakeRequests();
    RefuseRequests({});
    EXPECT_TRUE(user().SetInventoryData(true));

    EXPECT_THAT(TakeRequests(), ElementsAre("DB_PRIVATE_CONTENTS InventoryData", "DB_UPDATE InventoryData"));
    // The update after the successful read carries the items just read: all 600 are still stored.
    EXPECT_EQ(GetList(StoredRow("InventoryData")["itemId"]).Size(), 600u);
}

TEST_F(TableTest, ARefusedSaveKeepsTheRecordsAndStopsTheLaterWritesButTheResetDateIsSentTwice) {
    RefuseRequests([](const Request&) { return true; });
    user().playerData.level = 9;
    bool hasFinished = false;

    EXPECT_FALSE(user().SetPlayerData(true));
    EXPECT_EQ(CloseErrorPopups(), 1);
    RefuseRequests({});
    EXPECT_FALSE(user().SetOfflineRewardData(true, [&] { hasFinished = true; }));
    EXPECT_FALSE(user().SetCoinData(true));
    // A name that belongs to no table sends nothing and counts as success, even while writing is
    // stopped.
    EXPECT_TRUE(user().SetDataInfo("NoSuchData", true));
    EXPECT_EQ(CloseErrorPopups(), 0);

    EXPECT_EQ(user().playerData.level, 9);
    // The callback runs although the save was not sent, so a caller that waits for it is not left
    // hanging.
    EXPECT_TRUE(hasFinished);
    EXPECT_THAT(TakeRequests(), ElementsAre("DB_UPDATE PlayerData"));

    // What the restart loads.
    ASSERT_TRUE(LoadPlayer());
    TakeRequests();
    RefuseRequests([](const Request&) { return true; });
    EXPECT_FALSE(user().SetTimeData(true));
    // The load has lifted the stop, or no update would be sent at all. Both entries come from the
    // single call above.
    EXPECT_THAT(TakeRequests(), ElementsAre("DB_UPDATE TimeData", "DB_UPDATE TimeData"));

    // Without a login no save is stored, and the next login loads every table: such a refusal stops nothing.
    RefuseRequests({});
    ASSERT_TRUE(LoadPlayer());
    TakeRequests();
    engine.Http().interceptor = [](const HttpRequest&) {
        return HttpInterception::Answer(R"({"statusCode":400,"message":"Log in first"})");
    };
    EXPECT_FALSE(user().SetPlayerData(true));
    engine.Http().interceptor = {};
    EXPECT_TRUE(user().SetPlayerData(true));
    EXPECT_THAT(TakeRequests(), ElementsAre("DB_UPDATE PlayerData", "DB_UPDATE PlayerData"));
}

} // namespace
} // namespace varnok

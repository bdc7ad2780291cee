/*
 * Loads rows that are incomplete, outdated or damaged, and checks what the loader mends, what it
 * writes back and when it gives up. A test usually stores a row for a guest who has nothing yet,
 * loads the whole player, and compares the records, the trace of commands and the row that the
 * server holds afterwards. The order of the tables matters, since some repairs need two of them:
 * clears are checked against the stage data, and worn items wait for the style in use. Error
 * popups count the failures and must be closed by the test.
 */
#include "tests/state/PlayerTest.h"

namespace varnok {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::SizeIs;

/// A player whose rows were stored by an earlier version of the game, or under earlier charts.
class RepairTest : public PlayerTest {
protected:
    RepairTest() {
        EnablePopups();
        // The base fixture has already loaded a player and so filled the server's rows. A fresh
        // guest has none, so a row stored by a test is the first of its table.
        LogInNewPlayer();
    }
};

// The trace tells how each repair ends: some tables are read again after the write, others go on
// with what they have in memory.
TEST_F(RepairTest, EachOlderRowIsWrittenBackOnceWithWhatItLacked) {
    struct Case {
        std::string_view table;
        std::string_view olderRow;
        std::string_view trace;
        std::string_view repairedColumns;
    };
    // Mileage is a hundredth of Vip_Point with halves rounded to even: 250 gives 2 and 350 gives
    // 4. The old isEquipState only said whether an item was worn, so a style has to be found for
    // it: the axe 2100 takes "Axe", the armour 5100 takes "Sword", and an item not worn gets "-1".
    // Clear times that were never stored become -1.
    const Case cases[] = {
        {"StageData", R"({"normalPossibleStage":7,"axePossibleStage":"2004"})", "read write read",
         R"({"normalPossibleStage":7,"axePossibleStage":2004,"macePossibleStage":4001,"prisonPossibleStage":1})"},
        {"CoinData", R"({"Gold":12,"Vip_Point":"250"})", "read write read",
         R"({"Gold":"12","MileagePoint":"2","EventCoinTypes":"[\"Event_GoldDragon\"]","EventCoinValues":"[\"0\"]"})"},
        {"CoinData", R"({"Vip_Point":"350"})", "read write read", R"({"MileagePoint":"4"})"},
        {"GuideMissionData", R"({"guideMissionNumber":9,"activateCount":2})", "read write",
         R"({"guideMissionNumber":9,"activateCount":2,"varnokMissionNumber":0})"},
        {"UserFirstActionData", R"({"isFirstStageClear":"true","isFirstAttackUpBoost":"1"})", "read write read",
         R"({"isFirstStageClear":1,"isFirstAttackUpBoost":1,"isFirstMoveSpeedBoost":0})"},
        {"RaidData", R"({"CurrentEnemyHP":80.5})", "read write",
         R"({"CurrentEnemyHP":80.5,"RaidStageTicketUsedCount":0})"},
        {"GachaRewardData", R"({"GachaRewardType":[],"GachaStepValue":[],"RemainCount":[]})", "read write",
         R"({"RiftHardStageChargingCount":0})"},
        {"StageFirstClearData", R"({"NormalStageFirstClear":[1,1],"HardStageFirstClear":[0]})", "read write",
         R"({"NormalStageFirstClear":"[1]","NormalStageClearTime":"[-1]","HardStageClearTime":"[-1]"})"},
        {"InventoryData",
         R"({"itemId":[1100,2100],"grade":[1,2],"itemLevel":[3,4],"itemExp":[5,6],"isLock":[0,1],"isEquipState":[0,1]})",
         "read write", R"({"itemLevel":"[3,4]","EquipmentState":"[\"-1\",\"Axe\"]"})"},
        {"InventoryData",
         R"({"itemId":[5100],"grade":[1],"itemLevel":[1],"itemExp":[0],"isLock":[0],"isEquipState":[1]})", "read write",
         R"({"EquipmentState":"[\"Sword\"]"})"},
        {"InventoryData",
         R"({"itemId":[4100],"grade":[1],"itemLevel":[1],"itemExp":[0],"isLock":[0],"EquipmentState":["Mace"]})",
         "read write", R"({"EquipmentState":"[\"Mace\"]","LimitUpPassiveTypes":"[\"-1,-1,-1\"]"})"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.olderRow);
        LogInNewPlayer();
        Store(row.table, row.olderRow);

        EXPECT_EQ(LoadAndTrace(row.table), row.trace);
        // Only the repaired columns are listed in a case; the row may hold more.
        EXPECT_THAT(StoredRow(row.table).Members(), IsSupersetOf(Json::Parse(row.repairedColumns).Members()));
        // The second load must find nothing left to mend, or every login would write the row
        // again.
        EXPECT_EQ(LoadAndTrace(row.table), "read");
    }
}

TEST_F(RepairTest, AnOlderInventoryIsWornOnlyOnceTheStyleInUseIsLoaded) {
    // The first row is in the old form with isEquipState, the second already has EquipmentState;
    // both must wait in the same way.
    const std::string_view olderRows[] = {
        R"({"itemId":[1100,2100],"grade":[1,2],"itemLevel":[3,4],"itemExp":[5,6],"isLock":[0,1],"isEquipState":[0,1]})",
        R"({"itemId":[1100,2100],"grade":[1,2],"itemLevel":[3,4],"itemExp":[5,6],"isLock":[0,1],
            "EquipmentState":["-1","Axe"]})",
    };
    for (const std::string_view olderRow : olderRows) {
        SCOPED_TRACE(olderRow);
        LogInNewPlayer();
        Store("CurrentEquipmentTypeData", R"({"CurrentEquipmentType":"Axe"})");
        Store("InventoryData", olderRow);
        for (const std::string_view table : kUserDataTableNames) {
            ASSERT_TRUE(LoadTable(table)) << table;
            if (table == "InventoryData") {
                // The inventory is loaded before the style in use. Wearing the axe at this point
                // would mean going by a style that has not been read yet.
                EXPECT_EQ(user().GetEquimentItemData("Weapon"), nullptr);
            }
            if (table == "CurrentEquipmentTypeData") {
                // Stopping here shows that loading the style is enough to put the weapon on,
                // without the later tables or SetOnLoadFinish.
                break;
            }
        }
        // Index 1 is the axe 2100, the item marked as worn in both rows.
        EXPECT_EQ(user().GetEquimentItemData("Weapon"), user().liItemDatas.at(1));
    }
}

TEST_F(RepairTest, ACostumeThatWasMerelyWornGoesToTheStyleInUse) {
    Store("CurrentEquipmentTypeData", R"({"CurrentEquipmentType":"Axe"})");
    Store("CostumeData", R"({"costumeId":[100,2200],"rewardAdsCount":[0,3],"isPurchase":[1,1],"isEquipment":[0,1]})");

    // This table is mended in two rounds, each with its own read and write.
    EXPECT_EQ(LoadAndTrace("CostumeData"), "read write read write");
    EXPECT_EQ(user().dicCostumeDatas.At(100).equipmentState, "-1");
    // The old row had only a flag for being worn, so the style comes from
    // CurrentEquipmentTypeData. The purchase and the 3 adverts watched are carried over unchanged.
    EXPECT_EQ(user().dicCostumeDatas.At(2200), (CostumeData{2200, 3, true, "Axe", 0, false}));
    EXPECT_EQ(user().dicCostumeDatas.size(), CDataManager::dicCostumeTable.size());
}

TEST_F(RepairTest, ACostumeFromBeforeTheLocksKeepsItsPotential) {
    Store("CostumeData", R"({"costumeId":[2200],"rewardAdsCount":[0],"isPurchase":[1],"EquipmentState":["Mace"],
                             "PotentialValue":[2.5]})");

    ASSERT_TRUE(LoadPlayer());
    // The missing lock column reads as unlocked, and its absence must not reset the potential of
    // 2.5 stored beside it.
    EXPECT_EQ(user().dicCostumeDatas.At(2200), (CostumeData{2200, 0, true, "Mace", 2.5f, false}));
}

TEST_F(RepairTest, ARowFromBeforeTheOtherPassesKeepsItsStageFlags) {
    Store("StagePassData", R"({"stagePassNumberId":[9999],"isFreePassGain":[1],"isPurchasePassGain":[0]})");

    EXPECT_EQ(LoadAndTrace("StagePassData"), "read write read");
    EXPECT_EQ(user().dicStagePassDatas.At(9999), (StagePassData{9999, true, false}));
    // The extra one is 9999, which has no chart row but is kept beside a record for each step of
    // the chart.
    EXPECT_THAT(user().dicStagePassDatas, SizeIs(CDataManager::dicStagePassTable.At("Stage").size() + 1));
    EXPECT_THAT(user().dicLevelPassDatas, SizeIs(CDataManager::dicStagePassTable.At("Level").size()));
}

TEST_F(RepairTest, AClearThatReachedOnlyOneOfItsTwoTablesIsUndoneAndBothTablesStoreTheUndoing) {
    // The stage data ran one ahead of the normal clears; the hard clears, one ahead of the stage data.
    Store("StageData", R"({"normalPossibleStage":4,"hardPossibleStage":2})");
    // In a matching pair the clear list has as many entries as the possible stage, the last of
    // them still open. The normal side has 4 against 3 entries, so the stage goes back to 3 and
    // entry 3 is reopened. The hard side has 2 against 3, so the third entry is dropped and the
    // second reopened. A reopened entry loses its time: 13 and 22 become -1.
    Store("StageFirstClearData", R"({"NormalStageFirstClear":[1,1,1],"NormalStageClearTime":[11,12,13],
                                     "HardStageFirstClear":[1,1,0],"HardStageClearTime":[21,22,-1]})");

    requests.clear();
    ASSERT_TRUE(LoadPlayer());
    // Both tables go in one batch, since storing only one of them would create the same mismatch
    // again. Contains is used because the load of a new guest sends many other commands.
    EXPECT_THAT(TakeRequests(), testing::Contains("DB_UPDATE_BATCH StageFirstClearData StageData"));
    EXPECT_EQ(user().stageData.normalPossibleStage, 3);
    EXPECT_EQ(user().stageFirstClearData,
              (StageFirstClearData{{true, true, false}, {true, false}, {11, 12, -1}, {21, -1}}));
    // Read from the server, as the check above only covers the memory.
    EXPECT_EQ(SafeGetInt(StoredRow("StageData"), "normalPossibleStage", 0), 3);
    EXPECT_EQ(StoredRow("StageFirstClearData").Find("HardStageFirstClear")->Dump(), R"("[1,0]")");

    // Stored so, the next login reads them as they are.
    EXPECT_EQ(LoadAndTrace("StageFirstClearData"), "read");
}

TEST_F(RepairTest, AClearSavedWithoutItsStageIsUndoneAndStoredSo) {
    // The stage is still 1, but the list already has its clear and an entry for stage 2. Only the
    // clears are wrong here, so they shrink to one open entry and the stage data keeps its 1.
    Store("StageData", R"({"normalPossibleStage":1,"hardPossibleStage":1})");
    Store("StageFirstClearData", R"({"NormalStageFirstClear":[1,0],"NormalStageClearTime":[30,-1],
                                     "HardStageFirstClear":[0],"HardStageClearTime":[-1]})");

    EXPECT_EQ(LoadAndTrace("StageFirstClearData"), "read write");
    EXPECT_EQ(LoadAndTrace("StageData"), "read");
    EXPECT_EQ(user().stageFirstClearData, (StageFirstClearData{{false}, {false}, {-1}, {-1}}));
}

TEST_F(RepairTest, TheVeryLastStageKeepsItsClear) {
    ASSERT_TRUE(LoadPlayer());
    const int last = CDataManager::dicStageTable.Count();
    // After the last stage there is no next one to move on to, so the possible stage stays at the
    // last while its clear is set. Taken by the usual rule this looks like a clear without its
    // stage, and undoing it would lose the time of 33.
    user().stageData.normalPossibleStage = last;
    user().stageFirstClearData.liIsNormalStageFirstClear.assign(last, true);
    user().stageFirstClearData.liNormalStageClearTime.assign(last, 33);
    SaveEverything();

    ASSERT_TRUE(LoadPlayer());
    EXPECT_EQ(user().stageFirstClearData.liNormalStageClearTime.at(last - 1), 33);
}

TEST_F(RepairTest, RowsThatTheChartsGainGetTheirRecords) {
    ASSERT_TRUE(LoadPlayer());
    const int64_t tickets = user().coinData.dailyStageTicket;
    // Indexing a chart with a new key adds a default row, which is all that most of these tables
    // need. The player loaded above has no record for any of them.
    CDataManager::dicMindTable[77];
    CDataManager::dicPetTable[77];
    CDataManager::dicCostumeSetTable[77];
    CDataManager::dicCutSceneTable["New"];
    CDataManager::dicStagePassTable.At("Level")[7777];
    // This limit hands out 5 daily stage tickets when its record is made, so its repair changes
    // the wallet as well.
    CDataManager::dicContentsLimitTable["New"] = {"New", false, true, "DailyStageTicket", 5, "Gem", 10, 2, {}};
    CDataManager::dicPurchaseLimitTable["New"].purchaseLimitCount = 3;
    CDataManager::dicMissionTable["New"];
    CDataManager::dicGachaBoxRewardTable["New"];
    CDataManager::dicCollectionTable[7777].collectionNeedCount = 3;
    CDataManager::dicVarnokTitleTable[77];
    CDataManager::dicGuestBookTable[77];
    CDataManager::dicVarnokLegacyStatTable[7777];
    CDataManager::dicTimeRewardTable["New"];
    CDataManager::dicEventShopTable["New"].emplace_back().productLimitCount = 6;
    // Drops the commands of the first load, so that only the repairs of the second are compared.
    TakeRequests();

    ASSERT_TRUE(LoadPlayer());

    // The list is exact and in the order of loading. ContentsLimitData shares a batch with
    // CoinData because its repair pays. Pets, collections, gacha rewards and legacies are missing
    // from it: their new records are made in memory and wait for the next ordinary save.
    EXPECT_THAT(
        TakeWrites(),
        ElementsAre("DB_UPDATE MindStatData", "DB_UPDATE CostumeSetData", "DB_UPDATE CutSceneData",
                    "DB_UPDATE StagePassData", "DB_UPDATE_BATCH ContentsLimitData CoinData",
                    "DB_UPDATE OneTimePurchaseLimitData", "DB_UPDATE PurchaseLimitData", "DB_UPDATE MissionData",
                    "DB_UPDATE VarnokTitleData", "DB_UPDATE TimeRewardData", "DB_UPDATE EventLimitData"));
    EXPECT_EQ(user().coinData.dailyStageTicket, tickets + 5);
    EXPECT_EQ(user().dicContentsLimitDatas.At("New"), (ContentsLimitData{"New", 5, 2}));
    EXPECT_EQ(user().dicPurchaseLimitDatas.At("New").currentCount, 3);
    EXPECT_EQ(user().dicPetDatas.At(77), (PetData{77, 1, false}));
    // One zero for each piece of the collection, as many as its collectionNeedCount of 3.
    EXPECT_THAT(user().dicCollectionDatas.At(7777).liInsertCounts, ElementsAre(0, 0, 0));
    EXPECT_TRUE(user().dicGachaRewardData.Contains("New"));
    EXPECT_TRUE(user().dicGameConnectRewardDatas.Contains(77));
    EXPECT_TRUE(user().dicVarnokLegacyData.Contains(7777));
    EXPECT_EQ(user().timeRewardData.liTimeRewardDateTimes.back(), Now());
    EXPECT_EQ(user().dicEventLimitDatas.At("New").at(0).eventLimitCount, 6);
}

TEST_F(RepairTest, ARepairThatPaysIsStoredWithWhatItPaidOrNotAtAllAndPaysOnce) {
    ASSERT_TRUE(LoadPlayer());
    const int64_t tickets = user().coinData.dailyStageTicket;
    CDataManager::dicContentsLimitTable["New"] = {"New", false, true, "DailyStageTicket", 5, "Gem", 10, 2, {}};

    // Only the batch is refused, which is the one command that carries the new limit row together
    // with the tickets paid for it.
    RefuseRequests([](const Request& request) { return request.command == "DB_UPDATE_BATCH"; });
    // The load has to fail as a whole: playing on would leave tickets in memory that the server
    // never stored.
    EXPECT_FALSE(LoadPlayer());
    RefuseRequests({});
    EXPECT_EQ(CloseErrorPopups(), 1);
    for (int load = 0; load < 2; ++load) {
        ASSERT_TRUE(LoadPlayer()) << load;
        // The first round makes up for the refused payment, in a new UserData that starts from the
        // stored wallet. The second finds the limit row in place and must not pay again.
        EXPECT_EQ(user().coinData.dailyStageTicket, tickets + 5) << "paid once, by the load that stored the row";
    }
}

TEST_F(RepairTest, EndedAndWithdrawnProductsGoWhileEventCountsFollowTheirIds) {
    CDataManager::dicPurchaseLimitTable["Ended"];
    CDataManager::dicPurchaseLimitTable["Running"];
    // The clock stands at 12:00:00, so "Ended" runs out at this very second and "Running" a second
    // later. IsDailyReceive has one entry for three products; it belongs to the first, and the
    // others read as false.
    Store("PurchaseLimitData", R"({"PurchaseLimitId":["Ended","Withdrawn","Running"],"CurrentCount":[4,5,6],
        "ProductEndDateTime":["2026-03-04 12:00:00Z","","2026-03-04 12:00:01Z"],"IsDailyReceive":[1]})");
    Store("EventLimitData", R"({"EventLimitIds":{"Over":[1],"Event_GoldDragon":[2,1]},
                                "EventLimitCounts":{"Over":[9],"Event_GoldDragon":[22,11]}})");

    EXPECT_EQ(LoadAndTrace("EventLimitData"), "read");

    // A product that has run out keeps its count of 4 and its daily flag and loses only its end
    // time.
    EXPECT_EQ(user().dicPurchaseLimitDatas.At("Ended"), (PurchaseLimitData{"Ended", 4, DateTime(), true}));
    EXPECT_EQ(user().dicPurchaseLimitDatas.At("Running"),
              (PurchaseLimitData{"Running", 6, Now().AddSeconds(1), false}));
    // Unlike the records of many other tables, a purchase limit without a chart row is dropped,
    // and so are the counts of an event without a shop.
    EXPECT_FALSE(user().dicPurchaseLimitDatas.Contains("Withdrawn"));
    EXPECT_THAT(user().dicEventLimitDatas.Keys(), ElementsAre("Event_GoldDragon"));
    const std::vector<EventLimitData>& products = user().dicEventLimitDatas.At("Event_GoldDragon");
    EXPECT_THAT(products, SizeIs(CDataManager::dicEventShopTable.At("Event_GoldDragon").size()));
    // The count goes with its id, not its place: product 1 stands second in the stored list and
    // has 11.
    EXPECT_EQ(products[0], (EventLimitData{1, 11}));
}

TEST_F(RepairTest, ARepairThatDoesNotStickIsNotTriedForEver) {
    Store("StageData", R"({"normalPossibleStage":7})");
    TakeRequests();
    // Updates are answered with success but never reach the server, so each new read finds the
    // same incomplete row. The request being answered is already the last one recorded, which is
    // why requests.back() can be asked about it.
    engine.Http().interceptor = [&](const HttpRequest&) {
        const bool isUpdate = requests.back().command == "DB_UPDATE";
        return isUpdate ? HttpInterception::Answer(R"({"statusCode":"200","message":"Success"})") : HttpInterception();
    };

    EXPECT_FALSE(user().SetStageData(false));
    // Three commands and then a failure: without a limit the loader would go on reading and
    // writing for as long as the row looked incomplete.
    EXPECT_THAT(TakeRequests(), SizeIs(3));
    EXPECT_EQ(CloseErrorPopups(), 1);
}

TEST_F(RepairTest, ADamagedRowStopsTheLoadAndIsLeftAsItIs) {
    // The list of ids breaks off in the middle and cannot be parsed. Filling in defaults would
    // replace the player's pets with new ones, so the load stops instead.
    Store("PetData", R"({"petId":"[1000,20","petLevel":[9,9],"isPurchase":[1,1]})");
    EXPECT_FALSE(LoadPlayer());
    EXPECT_EQ(CloseErrorPopups(), 1);
    TakeRequests();

    // After the failed load, saving the table is refused as well and nothing is sent; otherwise
    // the empty records in memory would overwrite the damaged row.
    EXPECT_FALSE(user().SetPetData(true));
    EXPECT_THAT(TakeWrites(), IsEmpty());
}

} // namespace
} // namespace varnok

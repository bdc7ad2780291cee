/*
 * Drives the daily, weekly and monthly resets of CPeriodManager. Turn() places the saved marker,
 * which tells how far the resets have been applied, on one side of a boundary and the clock on the
 * other, then asks for the check. The tests look at the player's data directly, after a fresh
 * load, or through the order of the writes, depending on whether the rule, its saving or its
 * sequence matters. The last two tests use the running clock and the play time counter instead.
 */
#include "tests/rules/progress/ProgressTest.h"

namespace varnok {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PeriodTest : public ProgressTest {
protected:
    void Turn(DateTime marker, DateTime now) {
        user().timeData.dailyDateTime = marker;
        SetNow(now);
        periods.CheckPeriodResets(now);
    }
    // Wednesday noon to Thursday midnight: the day changes, but neither the week nor the month
    // does.
    void TurnDay() { Turn({2026, 3, 4, 12}, {2026, 3, 5}); }
    // Sunday noon to Monday midnight: weeks begin on Monday, so this turns the day and the week
    // within one month.
    void TurnWeek() { Turn({2026, 3, 8, 12}, {2026, 3, 9}); }

    /// A sold-out product that only this entry refills.
    static PurchaseLimitData& SoldOut(const std::string& entry, DateTime resetTime = {}) {
        CDataManager::dicPurchaseLimitTable.Set(
            entry, {.purchaseLimitCount = 1, .liPurchaseResetDays = {entry}, .purchaseResetTime = resetTime});
        // The new entry has a count of 0, which means sold out; a refill brings it to the limit of
        // 1. The reference points into the current player's table, so read it before another
        // player is loaded.
        return user().dicPurchaseLimitDatas.Set(entry, {.purchaseLimitId = entry});
    }
};

TEST_F(PeriodTest, TheLongestPeriodThatHasTurnedIsReset) {
    // Shop names the single product expected to be refilled: a new month goes before a new week,
    // and a new week before a new day. Missions follow their own two flags instead. From Friday 30
    // January to Sunday 1 February the month turns but the week does not; one day later both have
    // turned. In the case a whole year apart the month number is equal, so the year must be
    // compared too.
    const struct {
        DateTime marker, now;
        std::string shop;
        bool isNewDay, isNewWeek;
    } cases[] = {
        {{2026, 3, 4}, {2026, 3, 4, 23, 59, 59}, "", false, false},
        {{2026, 3, 6, 23, 59, 59}, {2026, 3, 7}, "Daily", true, false},
        {{2026, 3, 2}, {2026, 3, 8, 23}, "Daily", true, false}, // Monday to Sunday.
        {{2026, 3, 8, 23}, {2026, 3, 9}, "Weekly", true, true},
        {{2026, 1, 30}, {2026, 2, 1}, "Monthly", true, false},
        {{2026, 1, 30}, {2026, 2, 2}, "Monthly", true, true},
        {{2026, 1, 30}, {2026, 3, 1}, "Monthly", true, true},
        {{2026, 12, 31}, {2027, 1, 1}, "Monthly", true, false},
        {{2026, 3, 4}, {2027, 3, 4}, "Monthly", true, true},
        {{2026, 3, 9, 0, 0, 1}, {2026, 3, 8, 23, 59, 58}, "", false, false}, // Corrected back over midnight.
    };
    for (const auto& [marker, now, shop, isNewDay, isNewWeek] : cases) {
        SCOPED_TRACE(marker.ToIsoString() + " to " + now.ToIsoString());
        // Built anew for each case, because a refill in the case before would leave a product at
        // 1.
        const PurchaseLimitData* limits[] = {&SoldOut("Daily"), &SoldOut("Weekly"), &SoldOut("Monthly")};
        Mission("Daily_Stage_Clear").currentCount = 1;
        Mission("Weekly_Stage_Clear").currentCount = 1;
        Turn(marker, now);
        for (const PurchaseLimitData* limit : limits) {
            // Compares two truths: a product is refilled exactly when it is the one named. With an
            // empty name none may be.
            EXPECT_EQ(limit->currentCount == 1, limit->purchaseLimitId == shop) << limit->purchaseLimitId;
        }
        EXPECT_EQ(Mission("Daily_Stage_Clear").currentCount == 0, isNewDay);
        EXPECT_EQ(Mission("Weekly_Stage_Clear").currentCount == 0, isNewWeek);
        // Without a new day the marker stays, even when the clock was set back by a few seconds.
        // Moving it back over midnight would let the same day turn a second time.
        EXPECT_EQ(user().timeData.dailyDateTime, isNewDay ? now : marker);
        EXPECT_EQ(TakeWrites().empty(), !isNewDay);
    }
}

TEST_F(PeriodTest, AMarkerFarAheadIsTakenBackWithoutResets) {
    // The marker lies far ahead here, not seconds as in the test above. It is set to the present
    // and saved, and that is the only write, so nothing was refilled.
    Turn({2026, 5, 1}, Now());
    EXPECT_THAT(TakeWrites(), ElementsAre("DB_UPDATE TimeData"));
    EXPECT_EQ(user().timeData.dailyDateTime, Now());
}

TEST_F(PeriodTest, AProductWithAResetTimeIsRefilledOnlyAfterIt) {
    // The clock turns to 5 March. A reset time of the 4th has passed and refills the product, the
    // 6th is still to come, and None gives no refill at all.
    const std::pair<DateTime, int> cases[] = {{{2026, 3, 4}, 1}, {{2026, 3, 6}, 0}, {DateTime::None(), 0}};
    for (const auto& [resetTime, left] : cases) {
        const PurchaseLimitData& limit = SoldOut("Period", resetTime);
        TurnDay();
        EXPECT_EQ(limit.currentCount, left) << resetTime;
    }
}

TEST_F(PeriodTest, ANewDayRefillsEntriesAndMovesTheCalendarsForGood) {
    // With this flag the refill is added to what the player holds, so 7 raid tickets become 7 + 3
    // = 10.
    CDataManager::dicContentsLimitTable.At("RaidStage").isConnectCoinPlusCharge = true;
    user().coinData.dailyStageTicket = 1;
    user().coinData.riftStageTicket = 7;
    user().coinData.raidStageTicket = 7;
    for (auto& [id, limit] : user().dicContentsLimitDatas) {
        limit = {.contentsLimitId = id};
    }
    user().stageData.thiefPossibleStage = 4;
    // All three calendars have their day claimed, yet they move differently: the beginner's stays
    // at 6, the monthly one goes from 27 back to 0, and the season's goes from 5 to 6 with its
    // second number cleared.
    user().beginnerAttendanceData = {6, true};
    user().monthlyAttendanceData = {27, true};
    user().seasonAttendanceData = {{5, true}, 2};
    user().dicGameConnectRewardDatas.begin()->second.isGetFree = true;
    user().gameConnectTimeData.SetGameConnectTime(900);
    // Saves the prepared state before the turn. A change that the reset makes but does not save
    // would then show up as the old value after loading.
    SaveEverything();

    TurnDay();
    ASSERT_TRUE(LoadPlayer());
    EXPECT_EQ(user().coinData.dailyStageTicket, 3);
    EXPECT_EQ(user().coinData.riftStageTicket, 7);
    EXPECT_EQ(user().coinData.raidStageTicket, 10);
    EXPECT_EQ(user().dicContentsLimitDatas.At("DailyStage").purchaseCount, 3);
    EXPECT_EQ(user().dicContentsLimitDatas.At("RiftStage").purchaseCount, 0);
    EXPECT_EQ(user().dicContentsLimitDatas.At("NormalStage_Boss"), (ContentsLimitData{"NormalStage_Boss", 20, 0}));
    EXPECT_EQ(user().stageData.thiefPossibleStage, 4);
    EXPECT_EQ(user().beginnerAttendanceData, (AttendanceBaseData{6, true}));
    EXPECT_EQ(user().monthlyAttendanceData, (AttendanceBaseData{0, false}));
    EXPECT_EQ(user().seasonAttendanceData, (SeasonAttendanceData{{6, false}, 0}));
    EXPECT_FALSE(user().dicGameConnectRewardDatas.begin()->second.isGetFree);
    EXPECT_EQ(user().gameConnectTimeData.gameConnectTime(), 0);
    EXPECT_EQ(user().timeData.dailyDateTime, DateTime(2026, 3, 5));
}

TEST_F(PeriodTest, ANewWeekRestartsTheWeeklyStagesAndKeepsAnUnclaimedDay) {
    StageData& stages = user().stageData;
    stages.wantedPossibleStage = stages.thiefPossibleStage = stages.prisonPossibleStage = 4;
    stages.raidPossibleStageType1 = 4;
    user().raidData.currentEnemyHp = 5;
    user().rankData.rankRaidStage = {"Mei", 410000, 2};
    user().monthlyAttendanceData = {2, false};
    SaveEverything();

    TurnWeek();
    // Checked before loading, because the weekly writes listed in the next test include no table
    // of ranks. The nickname stays while score and place are cleared.
    EXPECT_EQ(user().rankData.rankRaidStage, (UserRankData{"Mei", 0, -1}));
    ASSERT_TRUE(LoadPlayer());
    EXPECT_EQ(user().stageData, StageData());
    EXPECT_EQ(user().raidData.currentEnemyHp, CDataManager::dicRaidStageTable.At(1).enemyHp);
    // Day 2 was not claimed, so the calendar waits on it instead of moving to 3.
    EXPECT_EQ(user().monthlyAttendanceData.dayIndex, 2);
}

TEST_F(PeriodTest, EachResetSavesItsTablesInTurnAndEachWeeklyStageKindItsOwnLadder) {
    TurnWeek();
    // The order is part of the check. The four StageData writes belong to the four weekly stage
    // kinds, each saved on its own; together with RaidData they are what a plain new day leaves
    // out.
    EXPECT_THAT(TakeWrites(),
                ElementsAre("DB_UPDATE PurchaseLimitData", "DB_UPDATE StageData", "DB_UPDATE StageData",
                            "DB_UPDATE StageData", "DB_UPDATE StageData", "DB_UPDATE ContentsLimitData",
                            "DB_UPDATE CoinData", "DB_UPDATE RaidData", "DB_UPDATE GameConnectTimeData",
                            "DB_UPDATE GameConnectRewardData", "DB_UPDATE TimeData", "DB_UPDATE MissionData"));
    // Turn() sets both marker and clock, so it does not matter that this date lies before the one
    // just used.
    TurnDay();
    EXPECT_THAT(TakeWrites(),
                ElementsAre("DB_UPDATE PurchaseLimitData", "DB_UPDATE ContentsLimitData", "DB_UPDATE CoinData",
                            "DB_UPDATE GameConnectTimeData", "DB_UPDATE GameConnectRewardData", "DB_UPDATE TimeData",
                            "DB_UPDATE MissionData"));
}

TEST_F(PeriodTest, ARowThatNamesThePeriodTwiceIsRefilledTwice) {
    ContentsLimitTable& raid = CDataManager::dicContentsLimitTable.At("RaidStage");
    raid.isConnectCoinPlusCharge = true;
    // On a new day the weekly entry does not apply, and each of the two daily ones adds 3 tickets.
    raid.liContentsResetDays = {"Daily", "Weekly", "Daily"};
    user().coinData.raidStageTicket = 1;
    TurnDay();
    EXPECT_EQ(user().coinData.raidStageTicket, 1 + 3 + 3);
}

TEST_F(PeriodTest, TheRunningClockResetsOnceAtMidnight) {
    Mission("Daily_Stage_Clear").currentCount = 1;
    SetNow({2026, 3, 4, 23, 59, 58});
    CTimeManager::Instance().InitTimeManager();
    AwaitReplies();
    // After these steps the clock must still be short of midnight, and after the 300 that follow
    // it must be past it.
    Step(90);
    EXPECT_EQ(Mission("Daily_Stage_Clear").currentCount, 1);
    Step(300);
    EXPECT_EQ(Mission("Daily_Stage_Clear").currentCount, 0);
    // The clock runs on after midnight, so a marker that did not move would cause a second reset
    // and a second write.
    EXPECT_THAT(TakeWrites(), testing::Contains("DB_UPDATE TimeData").Times(1));
}

TEST_F(PeriodTest, PlayTimeCountsOnceTheOfflineRewardIsSettledAndUpToThreeHours) {
    GameConnectTimeData& playTime = user().gameConnectTimeData;
    // These 30 seconds come before the offline reward is settled and are dropped. Had they
    // counted, the 59 below would make 89 and cause a save, but none is expected until the
    // sixtieth second.
    periods.AddGameConnectTime(30);
    CDataManager::Instance()->isReceiveOfflineReward = true;
    periods.AddGameConnectTime(59);
    EXPECT_THAT(TakeWrites(), IsEmpty());
    // Raises the clock's own event instead of calling the manager, which shows that it listens. 59
    // + 1 completes the minute and saves it.
    CTimeManager::Instance().timePassed(1);
    EXPECT_THAT(TakeWrites(), ElementsAre("DB_UPDATE GameConnectTimeData"));

    // 10800 seconds are three hours. At exactly that value the first 5 are still added, giving
    // 10805; the count is then over the limit and the second 5 are ignored.
    playTime.SetGameConnectTime(10800);
    periods.AddGameConnectTime(5);
    periods.AddGameConnectTime(5);
    EXPECT_EQ(playTime.gameConnectTime(), 10805);
}

} // namespace
} // namespace varnok

/*
 * Lets a bot play the game by taps and checks how fast it gets on and what it does with bags,
 * upgrades, lost fights and ladders. Some tests call PlayBot, which plays until a goal or an hour
 * limit and returns milestones; the others prepare a player with EnterAs and drive Smith or
 * Fighter directly, with a Timeline over a news stream. Pace, ForgePace and SlowPace are the same
 * fixture under three names. Times are counted in seconds.
 */
#include <iostream>

#include <fmt/format.h>

#include "data/rows/EquipmentTables.h"
#include "rules/CGameUtils.h"
#include "rules/attendance/Calendars.h"
#include "rules/stages/Ladders.h"
#include "rules/stages/StageKinds.h"
#include "rules/upgrades/LimitUp.h"
#include "state/BattleSelection.h"
#include "tests/play/PlayTest.h"
#include "tools/playtest/bot/Bot.h"
#include "tools/playtest/bot/Fighter.h"
#include "tools/playtest/bot/Smith.h"

namespace varnok {
namespace {

constexpr double kMinute = 60;

using Pace = PlayTest;
using ForgePace = PlayTest;
using SlowPace = PlayTest;

/// On the last evening of a month, two hours before midnight.
class SlowDayByDay : public PlayTest {
protected:
    // Skip moves the clock by a span, so the target is given as the distance from its present
    // time, in seconds.
    SlowDayByDay() { game.GetClock().Skip((DateTime(2026, 3, 31, 22) - game.GetClock().UtcNow()).TotalSeconds()); }
};

TEST_F(Pace, TheFirstTwelveStepsTakeUnderTwentyMinutesAndSurviveARestart) {
    // Reaching step 13 means that twelve steps are done; the time at which that happened has to be
    // below 20 * 60 = 1200 seconds.
    const Milestones passed = PlayBot(game, {.step = 13}, std::cout);
    EXPECT_LT(passed.steps.at(13), 20 * kMinute);
    EXPECT_EQ(passed.stages.at(1).lossesBefore, 0);
    EXPECT_TRUE(Shows("guideDirectPopupMove")) << "the guide leads to the forge";
    EXPECT_TRUE(Shows("forgeFinger"));

    // Copies, not references, because the relaunch replaces the player they are compared with.
    const ForceStatData force = user().dicForceStatDatas.At(101);
    const int64_t points = user().coinData.trainingPoint;
    game.Relaunch();
    game.Enter();
    EXPECT_EQ(user().guideMissionData.guideMissionNumber, 13);
    EXPECT_EQ(user().dicForceStatDatas.At(101).forceLevel, force.forceLevel);
    EXPECT_EQ(user().coinData.trainingPoint, points);
}

TEST_F(ForgePace, TheGuidesForgeStepsDrawFreeBoxesWhoseWeaponAndArmourAreWorn) {
    constexpr int kAfterTheArmour = 19;
    const int64_t gems = user().coinData["Gem"];
    const Milestones passed = PlayBot(game, {.step = kAfterTheArmour}, std::cout);
    EXPECT_TRUE(passed.steps.contains(14));
    EXPECT_TRUE(passed.steps.contains(18));
    EXPECT_TRUE(std::ranges::any_of(user().liItemDatas, [](const ItemPtr& item) {
        return item->IsEquipped() && item->GetStatTable().equipment_MainType == "Defense";
    }));
    // Draws paid with gems would push the amount below the one noted before the bot began.
    EXPECT_GE(user().coinData["Gem"], gems) << "the guide's draws are free";
    EXPECT_EQ(user().dicGachaRewardData["Defense"].remainGachaCount, 1);
}

TEST_F(Pace, AskedForTheRaidHePlaysOnPastHisOtherGoalUntilItsLastBossFallsByTaps) {
    int last = 0;
    EnterAs([&](UserData& player) {
        last = static_cast<int>(CDataManager::dicRaidStageTable.Count()); // The charts are read at the sign-in.
        player.playerData.level = static_cast<int>(CDataManager::GetConst("Unlock_Level_RaidStage"));
        // The counter names the next stage to beat, so setting it to the last leaves one raid
        // stage open, and a win moves it to last + 1. A single hit point lets the boss fall
        // quickly.
        player.stageData.raidPossibleStageType1 = last;
        player.raidData.currentEnemyHp = 1;
    });
    // Chapter 1 is reached before he sets out.
    const Milestones passed = PlayBot(game, {.chapter = 1, .lastRaidStage = true, .hours = 2}, std::cout);
    ASSERT_TRUE(passed.specialStages.contains(eStageBattleType::RaidStage));
    EXPECT_EQ(passed.specialStages.at(eStageBattleType::RaidStage), last);
    EXPECT_EQ(user().stageData.raidPossibleStageType1, last + 1);
    EXPECT_EQ(user().raidCharacterOrderData.liRaidChracterOrder.front(), user().GetWeaponSubType()) << "he leads";
}

TEST_F(Pace, AFullBagDoesNotCloseTheRoad) {
    PlayBot(game, {.step = 2}, std::cout);
    // Fills the bag until not one place is free, so that the bot has to make room before it can go
    // on.
    while (HasBagSpace(user(), 1)) {
        user().AddItemData(MakeItem({.itemId = 1100, .grade = 1}));
    }
    const Milestones passed = PlayBot(game, {.step = 10}, std::cout);
    EXPECT_TRUE(passed.stages.contains(4));
    EXPECT_TRUE(HasBagSpace(user(), kItemsPerBag / 2)) << "he sold the swords in bulk from the bag";
}

TEST_F(Pace, AFullBagDoesNotStopTheRiftsSweepWhichHeClearsRoomFor) {
    constexpr int kStagesCleared = 31;
    int top = 0;
    EnterAs([&](UserData& player) {
        top = static_cast<int>(CDataManager::dicRiftStageTable.Count()); // The charts are read at the sign-in.
        // Counter, clear flags and clear times are filled to the same length, 31, on both roads,
        // so that the records agree at the login.
        player.stageData.normalPossibleStage = kStagesCleared;
        player.stageFirstClearData.liIsNormalStageFirstClear.assign(kStagesCleared, true);
        player.stageFirstClearData.liNormalStageClearTime.assign(kStagesCleared, 60);
        player.stageData.hardPossibleStage = kStagesCleared;
        player.stageFirstClearData.liIsHardStageFirstClear.assign(kStagesCleared, true);
        player.stageFirstClearData.liHardStageClearTime.assign(kStagesCleared, 60);
        // One past the last mission, so the guide has nothing left to ask and cannot lead him away
        // from the rift.
        player.guideMissionData.guideMissionNumber = CDataManager::dicGuideMissionTable.Count() + 1;
        // Every floor is beaten, so that he sweeps the last.
        player.stageData.riftPossibleStage = top + 1;
        player.coinData.SetCurrentCoin("RiftStageTicket", 2);
        while (HasBagSpace(player, 1)) {
            player.AddItemData(MakeItem({.itemId = 1100, .grade = 1}));
        }
    });
    std::ostringstream news;
    // Fighter is built on Smith and both on the Timeline, so they are created in this order and,
    // as locals, destroyed in reverse.
    Timeline timeline(game, news);
    Smith smith(game, timeline);
    Fighter fighter(game, timeline, smith);
    ASSERT_TRUE(fighter.PlayRift(eStageBattleType::RiftStage));
    EXPECT_EQ(user().coinData["RiftStageTicket"], 1) << "he swept the top floor";
    EXPECT_TRUE(HasBagSpace(user(), kItemsPerBag / 2)) << "he sold the swords in bulk first";
    EXPECT_EQ(TopPopup(), "") << "back in the lobby";
}

TEST_F(SlowPace, ChapterOneTakesUnderAnHourInFightsOfTwentyToSixtySeconds) {
    const Milestones passed = PlayBot(game, {.chapter = 2, .hours = 1}, std::cout);
    // The bot also stops after one hour, so reaching chapter 2 at all proves that the time was
    // kept.
    ASSERT_TRUE(passed.chapters.contains(2));
    for (const auto& [stageId, clear] : passed.stages) {
        EXPECT_THAT(clear.fightSeconds, testing::AllOf(testing::Ge(20), testing::Le(60))) << "stage " << stageId;
    }
}

TEST_F(SlowDayByDay, HePlaysTwoHoursADayAndSignsEveryCalendarOnTheFirstOfTheMonth) {
    // 24.5 hours from 22:00 on 31 March end at 22:30 on 1 April: the second day starts 24 hours
    // after the first, and half an hour of it is played.
    const Milestones passed = PlayBot(game, {.hours = 24.5}, std::cout);
    ASSERT_EQ(passed.days.size(), 2);
    EXPECT_NEAR(passed.days.rbegin()->second - passed.days.begin()->second, 24 * 60 * kMinute, kMinute);
    EXPECT_EQ(game.GetClock().UtcNow().Day(), 1);
    for (const CalendarKind* calendar : {&kBeginnerCalendar, &kMonthlyCalendar, &kSeasonCalendar}) {
        const AttendanceBaseData& record = calendar->record(user());
        EXPECT_EQ(record.dayIndex, 1) << calendar->logDescription;
        EXPECT_TRUE(record.isReceive) << calendar->logDescription;
    }
}

TEST_F(Pace, TheBotFeedsGradesUpAndLimitsUpTheSwordHeWearsByTaps) {
    constexpr int kCommonSword = 1100;
    constexpr int kEpicSword = 1300;
    struct Case {
        const char* what;
        ItemData worn;
        int grade;
        int spentSpares;
    };
    // A grade-1 common sword fills half of another's last bar; grade 6 to 7 takes one ticket and 5 gold.
    for (const Case& c : {
             Case{"a new sword is fed all three spares", {.itemId = kCommonSword}, 1, 3},
             Case{"a full grade-1 sword takes two spares and rises", {.itemId = kCommonSword, .itemLevel = 20}, 2, 2},
             Case{"a full grade-6 epic sword is limited up with a ticket",
                  {.itemId = kEpicSword, .grade = 6, .itemLevel = 100},
                  7,
                  0},
         }) {
        SCOPED_TRACE(c.what);
        EnterAs([&](UserData& player) {
            // The new player's own items go first, so the bag holds exactly four: the worn sword
            // and three spares.
            player.liItemDatas.clear();
            ItemData worn = c.worn;
            worn.equipmentState = "Sword";
            // The case sets the epic sword's level; its experience is taken from the last row of
            // the upgrade table, so that its bar is full as well.
            if (worn.grade == 6) {
                worn.itemExp = CDataManager::dicGradeUpTable.At(6).At(3).back().levelExp;
            }
            player.AddItemData(MakeItem(worn));
            for (int spare = 0; spare < 3; ++spare) {
                player.AddItemData(MakeItem({.itemId = kCommonSword}));
            }
            player.coinData.SetCurrentCoin("Gold", 1'000'000);
            player.coinData.SetCurrentCoin("TrainingPoint", 1'000'000);
            player.coinData.SetCurrentCoin(LimitUp::kTicket, 1);
        });
        std::ostringstream news;
        Timeline timeline(game, news);
        Smith smith(game, timeline);
        EXPECT_TRUE(smith.Improve(GoldUse::Spare));
        // Makes the checks read what was saved, not what is still in memory.
        game.Relaunch();
        game.Enter();
        // Of four items 4 - 3 = 1, 4 - 2 = 2 and 4 - 0 = 4 are left in the three cases.
        ASSERT_EQ(user().liItemDatas.size(), 4 - c.spentSpares);
        const auto worn =
            std::ranges::find_if(user().liItemDatas, [](const ItemPtr& item) { return item->IsEquipped(); });
        ASSERT_NE(worn, user().liItemDatas.end());
        EXPECT_EQ((*worn)->grade, c.grade);
        // The sword in the first case stays at grade 1 and has to gain levels; the other two rise
        // in grade, and their level is free to fall.
        EXPECT_TRUE((*worn)->grade > c.worn.grade || (*worn)->itemLevel > c.worn.itemLevel);
    }
}

TEST_F(Pace, AStageThatBeatHimHeLeavesForAnEarlierOneThatDayAndTriesAgainTheNextMorning) {
    constexpr int kChapterTwo = 31;
    EnterAs([&](UserData& player) {
        player.stageData.normalPossibleStage = kChapterTwo;
        player.guideMissionData.guideMissionNumber = 36;
        player.stageFirstClearData.liIsNormalStageFirstClear.assign(kChapterTwo, true);
        player.stageFirstClearData.liNormalStageClearTime.assign(kChapterTwo, 60);
    });
    std::ostringstream news;
    Timeline timeline(game, news);
    timeline.BeginDay();
    Smith smith(game, timeline);
    Fighter fighter(game, timeline, smith);
    const auto fought = [] { return BattleSelection::Instance().currentStage; };
    fighter.GoOut();
    ASSERT_TRUE(fighter.HasLost()) << "an untrained hero loses in chapter 2";
    EXPECT_EQ(fought(), kChapterTwo);
    // Still the same day, so he has to pick a stage below 31. After the clock has moved on 24
    // hours and a new day has begun, stage 31 is open to him again.
    fighter.GoOut();
    EXPECT_LT(fought(), kChapterTwo);
    game.GetClock().Skip(24 * 60 * kMinute);
    timeline.BeginDay();
    fighter.GoOut();
    EXPECT_EQ(fought(), kChapterTwo);
}

TEST_F(Pace, OnceTheRoadReachesChapterTwoHeClimbsTheHardRoadByTapsAndThenTheNormalOneAgain) {
    constexpr int kSetSword = 1501;
    EnterAs([&](UserData& player) {
        // Into chapter 2: the login trusts only the clears kept in both of their tables.
        player.stageData.normalPossibleStage = 31;
        player.stageData.hardPossibleStage = 1;
        player.guideMissionData.guideMissionNumber = 36;
        player.stageFirstClearData.liIsNormalStageFirstClear.assign(31, true);
        player.stageFirstClearData.liNormalStageClearTime.assign(31, 60);
        player.liItemDatas.clear();
        // Strong gear in place of the starting items, so that the fights on both roads are won and
        // the test is about the choice of road.
        player.AddItemData(MakeItem({.itemId = kSetSword, .grade = 12, .itemLevel = 100, .equipmentState = "Sword"}));
    });
    std::ostringstream news;
    Timeline timeline(game, news);
    Smith smith(game, timeline);
    Fighter fighter(game, timeline, smith);
    // The counter starts at 1, so the first win makes it 2 and the second 3.
    for (const int won : {1, 2}) {
        EXPECT_TRUE(fighter.PlayHardRoad());
        EXPECT_EQ(user().stageData.hardPossibleStage, won + 1);
        EXPECT_EQ(TopPopup(), "") << "back in the lobby";
    }
    EXPECT_THAT(news.str(), testing::HasSubstr("HardStage 2 won"));
    fighter.GoOut();
    EXPECT_EQ(user().stageData.normalPossibleStage, 32) << "the tab remembers the hard road, but he goes on the normal";
}

TEST_F(Pace, ALadderClimbedToItsTopIsLeftAloneAndTheTripsLastStopIsItsLastFight) {
    using enum eStageBattleType;
    EnterAs([&](UserData& player) {
        player.playerData.level = CDataManager::dicLevelTable.Count();
        player.guideMissionData.guideMissionNumber = CDataManager::dicGuideMissionTable.Count() + 1;
    });
    // The weekly ladders are climbed to their tops, and the trip stands at its last stop, which is a walk-over.
    for (const eStageBattleType type : {WantedStage, ThiefStage, PrisonStage}) {
        // LadderCounter returns a reference into the player's data. One past the number of stages
        // means finished, while the trip below is set to the number itself, which leaves its last
        // stage to fight.
        LadderCounter(user(), type) = LadderStageCount(type) + 1;
    }
    const int lastStop = LadderStageCount(TripStage);
    LadderCounter(user(), TripStage) = lastStop;
    // Bound by reference, so the loaded chart itself is changed and the coming fight meets enemies
    // with one hit point and no damage.
    TripStageTable& walkOver = CDataManager::dicTripStageTable.At(lastStop);
    std::ranges::fill(walkOver.liEnemyHps, 1);
    std::ranges::fill(walkOver.liEnemyDamages, 0);
    std::ostringstream news;
    Timeline timeline(game, news);
    Smith smith(game, timeline);
    Fighter fighter(game, timeline, smith);
    // Wins the one stage left; the second call finds nothing and has to return false without
    // leaving a popup open.
    ASSERT_TRUE(fighter.PlayLadder());
    EXPECT_THAT(news.str(), testing::HasSubstr(fmt::format("TripStage {} won", lastStop)));
    EXPECT_TRUE(IsLadderFinished(user(), TripStage));
    EXPECT_FALSE(fighter.PlayLadder()) << "no ladder has a stage left to offer";
    EXPECT_EQ(TopPopup(), "") << "back in the lobby";
}

} // namespace
} // namespace varnok

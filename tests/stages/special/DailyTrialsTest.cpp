/*
 * Drives the daily weapon trials through their screens: a test sets tickets, gems, remembered
 * stages or the clock, taps controls by path, then compares texts, toasts, saves and player data.
 * The fixture puts the progress of four weapons in place, and its helpers return references into
 * shared data, so the same call serves to set a value and to check it. TakeSaves hands over what
 * was saved since its last call, so two checks of saves never overlap. A battle's layout has to be
 * written before the battle is entered.
 */
#include "rules/preferences/GameCache.h"
#include "rules/stages/DailyStages.h"
#include "stages/daily/Battle_DailyWeaponStage.h"
#include "stages/entry/StageLooks.h"
#include "tests/stages/StageFlowTest.h"
#include "widgets/coins/ReconfirmCoinPopup.h"

namespace varnok {
namespace {

class DailyTrials : public StageFlowTest {
protected:
    DailyTrials() {
        user().guideMissionData.guideMissionNumber = CDataManager::dicGuideMissionTable.Count() + 1;
        user().userFirstActionData.isFirstStageClear = true;
        StageData& stages = user().stageData;
        // An id is the chapter times 1000 plus the stage. Each value is the furthest open stage,
        // not the last one won: with the spear at 3005, stages 3001 to 3004 count as won and 3006
        // is still shut.
        stages.swordPossibleStage = 1003;
        stages.axePossibleStage = 2005;
        stages.spearPossibleStage = 3005;
        stages.macePossibleStage = 4001;
        InitGameCacheData();
    }

    static int64_t& Tickets() { return user().coinData.dailyStageTicket; }
    static ContentsLimitData& Limit() { return user().dicContentsLimitDatas.At("DailyStage"); }
    static int& RunsLeft() { return BattleSelection::Instance().dailyStageBattleCount; }
    static DailyStageTable& Row(int stageId) { return CDataManager::dicDailyStageTable.At(stageId); }

    void OpenTrials() {
        VisitLobby();
        // Leaves out the visit just made, so the count holds only visits that come after the tab
        // is opened.
        lobbyVisits = 0;
        OpenPopup<Battle_DailyWeaponStage>().SetBattle_DailyWeaponStage(user());
        Step();
    }

    /// Lays a trial out to be won with one blow.
    static void LayOutTrial(int stageId) { LayOut({{7}}, Row(stageId)); }
};

TEST_F(DailyTrials, TheTabOpensOnTheTrialOfTheDayAndKeepsTheOthersShut) {
    // The choice must be stored before the tab opens. Rows and chapters count from 0, so stage
    // 3004 is StageRow[3] and the spear is Chapter[2].
    Prefs().SetInt("Selected_Spear", 3004);
    OpenTrials(); // A Wednesday, which only the spear keeps.
    EXPECT_TRUE(screen.IsVisible("StageRow[3]/stageButton"));
    EXPECT_EQ(screen.TextOf("stageNameText"), StageNameOf(Row(3004)));
    EXPECT_EQ(screen.TextOf("Chapter[2]/possibeDayText"), "(Wed,Fri,Sun)");
    EXPECT_EQ(ToastOf("Chapter[0]/chapterButton"), "This trial is not open today.");
    // Row 5 is stage 3006, one past the spear's progress of 3005.
    EXPECT_EQ(ToastOf("StageRow[5]/stageButton"), "This stage is not open yet.");

    // A stage that is tapped is remembered; a series ends when another stage is chosen.
    RunsLeft() = 2;
    // Row 1 is stage 3002. The two runs set above must fall to 0, or they would carry over to the
    // newly chosen stage.
    screen.Tap("StageRow[1]/stageButton");
    EXPECT_EQ(Prefs().GetInt("Selected_Spear"), 3002);
    EXPECT_EQ(RunsLeft(), 0);

    // On a Sunday every chapter opens, and a chapter without a remembered stage takes its furthest open one.
    SetNow(DateTime(2026, 3, 8, 12, 0));
    // Without the key the mace falls back on its progress, 4001 in this fixture, and the tap on
    // the chapter also stores that choice.
    Prefs().DeleteKey("Selected_Mace");
    OpenTrials();
    screen.Tap("Chapter[3]/chapterButton");
    EXPECT_EQ(Prefs().GetInt("Selected_Mace"), 4001);
    EXPECT_EQ(screen.TextOf("stageNameText"), StageNameOf(Row(4001)));
}

TEST_F(DailyTrials, RunsStopAtTheTicketsAndTheTopOffersATicketForGems) {
    Tickets() = 1;
    Limit().purchaseCount = 1;
    user().coinData.gem = 50;
    OpenTrials();
    screen.Tap("leftCountButton");
    EXPECT_EQ(screen.TextOf("battleCountText"), "1");
    EXPECT_EQ(screen.TextOf("ticketText"), "Fight 1/3");

    // One ticket allows a count of 1 and no more, so this tap opens the offer instead of counting
    // up. Accepting it turns 50 gems into 0 and 1 ticket into 2.
    screen.Tap("rightCountButton");
    EXPECT_EQ(screen.TextOf("battleCountText"), "1");
    ASSERT_TRUE(screen.IsVisible("ReconfirmCoinPopup"));
    EXPECT_EQ(ToastOf("ReconfirmCoinPopup/okButton"), "Refilled by one.");
    EXPECT_EQ(TakeSaves(), (Lines{"CoinData", "ContentsLimitData"}));
    EXPECT_EQ(Tickets(), 2);
    EXPECT_EQ(user().coinData.gem, 0);
    EXPECT_EQ(screen.TextOf("ticketText"), "Fight 2/3");
    screen.Tap("rightCountButton");
    EXPECT_EQ(screen.TextOf("battleCountText"), "2");

    // The count stands at 2 with 2 tickets, so the tap asks for a refill again. purchaseCount
    // holds the purchases still left, and the one above used it up.
    EXPECT_EQ(ToastOf("rightCountButton"), "There are no refills left today.");
    // With a purchase left again the popup does open, and the lack of gems is found at its ok
    // button. Nothing may be saved or added by then.
    Limit().purchaseCount = 1;
    screen.Tap("rightCountButton");
    EXPECT_EQ(ToastOf("ReconfirmCoinPopup/okButton"), "You need more: Gem.");
    EXPECT_EQ(TakeSaves(), Lines{});
    EXPECT_EQ(Tickets(), 2);
}

TEST_F(DailyTrials, AStartWithTooFewTicketsOffersOneAndTheNextStartGoesIn) {
    Tickets() = 0;
    Limit().purchaseCount = 3;
    user().coinData.gem = 1000;
    OpenTrials();
    screen.Tap("battleStartButton");
    screen.Tap("ReconfirmCoinPopup/okButton");
    // Accepting the offer buys a ticket but starts no battle. The popup gets a second to close
    // before the start button is tapped again.
    Step(kStepsPerSecond);
    EXPECT_FALSE(CPopupManager::Instance().IsOpenPopup<ReconfirmCoinPopup>());
    TakeSaves();

    screen.Tap("battleStartButton");
    StepUntil([this] { return screen.IsVisible("StageStartFadePopup"); }, 5);
    // No stage was chosen in this test, so the tab stands on the spear's furthest open one.
    EXPECT_EQ(currentStage(), 3005);
    EXPECT_EQ(RunsLeft(), 1);
    EXPECT_EQ(Tickets(), 1); // A run uses its ticket when it is won.
}

TEST_F(DailyTrials, OnlyAStageBelowItsStylesProgressCanBeSwept) {
    Tickets() = 2;
    Prefs().SetInt("Selected_Spear", 3005);
    OpenTrials();
    // Stage 3005 is open but not yet won, so two tickets do not help.
    EXPECT_EQ(ToastOf("fastClearButton"), "You have not reached that stage yet.");

    // A copy, because the sweep changes the player's own coins in place.
    const CoinData before = user().coinData;
    const int starts = user().dicMissionDatas.At("Daily_DailyStage_Start").currentCount;
    screen.Tap("StageRow[3]/stageButton");
    // The count goes up to 2, yet the sweep is a single run: 2 tickets become 1 and the mission
    // counts one start.
    screen.Tap("rightCountButton");
    screen.Tap("fastClearButton");
    EXPECT_EQ(TakeSaves(), (Lines{"CoinData", "PlayerData", "StageData"}));
    EXPECT_EQ(Tickets(), 1);
    EXPECT_GT(user().coinData.gold, before.gold);
    EXPECT_EQ(user().coinData.spearPoint, before.spearPoint + Row(3004).rewardWeaponPointValue);
    EXPECT_EQ(user().dicMissionDatas.At("Daily_DailyStage_Start").currentCount, starts + 1);
    EXPECT_EQ(user().stageData.spearPossibleStage, 3005);
    EXPECT_EQ(screen.TextOf("battleCountText"), "1");
    screen.Tap("DailyStageFastClearPopup/closeButton");
    Tickets() = 0;
    EXPECT_EQ(ToastOf("fastClearButton"), "You have no ticket to sweep with.");
}

TEST_F(DailyTrials, ASeriesOfThreeOpensTheNextStageOnceAndEndsInTheLobby) {
    Tickets() = 3;
    LayOutTrial(3005);
    OpenTrials();
    // Two taps take the count from 1 to 3, one run for each ticket.
    screen.Tap("rightCountButton");
    screen.Tap("rightCountButton");
    screen.Tap("battleStartButton");
    StepUntil([this] { return screen.IsVisible("StageStartFadePopup"); }, 5);
    AwaitResult();
    // The first win opens 3006. The two replays win 3005 again and must leave the progress there.
    EXPECT_EQ(user().stageData.spearPossibleStage, 3006);
    EXPECT_EQ(RunsLeft(), 2);
    EXPECT_EQ(screen.TextOf("restartCountdownText"), "Fighting again in 5 s");
    // Each pass leaves one result and waits for the next, so RunsLeft goes from 2 to 1 to 0. The
    // last run's result is left after the loop, and what it saved is checked by loading the player
    // again.
    for (int run = 0; run < 2; ++run) {
        AwaitLeavingResult();
        EXPECT_EQ(TakeSaves(), (Lines{"CoinData", "PlayerData", "StageData"}));
        AwaitResult();
    }
    EXPECT_EQ(RunsLeft(), 0);
    EXPECT_EQ(screen.TextOf("restartCountdownText"), "Returning to the lobby in 10 s");
    EXPECT_EQ(ToastOf("currentStageButton"), "You have no tickets left.");
    AwaitLobby();
    EXPECT_EQ(currentStage(), 3005);

    ASSERT_TRUE(LoadPlayer());
    EXPECT_EQ(Tickets(), 0);
    EXPECT_EQ(user().stageData.spearPossibleStage, 3006);
}

TEST_F(DailyTrials, TheLastStageOfAStyleLeadsNowhereAndItsFirstClearOpensEveryStageForSweeps) {
    // Stages count from 1 within a chapter, so the number of rows is also the number of the last
    // stage.
    const int last = DailyStageTable::MakeId(3, std::ssize(DailyStages::ChapterRows(3)));
    EXPECT_EQ(DailyStages::LastStageOf(Row(last)), last);
    user().stageData.spearPossibleStage = last;
    Tickets() = 2;
    // Enter goes to the battle without the tab's start button, so the test sets the single run
    // itself.
    RunsLeft() = 1;
    LayOutTrial(last);
    Enter(eStageBattleType::DailyWeaponStage, last);
    AwaitResult();
    // One past the last row, an id without a stage. A sweep needs a stage below the progress, so a
    // progress that stopped at the last stage would keep that stage from ever being swept.
    EXPECT_EQ(user().stageData.spearPossibleStage, last + 1);
    EXPECT_TRUE(screen.IsVisible("nextStageButton"));
    screen.Tap("nextStageButton");
    EXPECT_EQ(currentStage(), last);
    EXPECT_EQ(DailyStages::RefuseSweep(user(), Row(last)), std::nullopt);

    // A replay after the series is over plays exactly one more run.
    EXPECT_EQ(RunsLeft(), 0);
    screen.Tap("currentStageButton");
    EXPECT_EQ(RunsLeft(), 1);
    AwaitLeavingResult();
    AwaitResult();
    EXPECT_EQ(user().stageData.spearPossibleStage, last + 1);
    EXPECT_EQ(Tickets(), 0);
}

TEST_F(DailyTrials, TicketsAndPurchasesComeBackWithEachNewDayWeekAndMonth) {
    // The first function uses up both counts and the second expects them at the table's limits.
    // They have to be emptied first, since a full count would pass without any refill.
    CrossEachPeriod(
        [] {
            Tickets() = 0;
            Limit().purchaseCount = 0;
        },
        [] {
            EXPECT_EQ(Tickets(), DailyStages::LimitTable().limitCount);
            EXPECT_EQ(Limit().purchaseCount, DailyStages::LimitTable().purchaseLimitCount);
        });
}

} // namespace
} // namespace varnok

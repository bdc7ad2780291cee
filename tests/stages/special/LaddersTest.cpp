/*
 * Plays the ladders, some from their tab and some straight from the battle, and also calls the
 * guide's check and the settlement of a clear directly. A ladder's progress is one counter that
 * holds the stage to fight next, so a win of stage 4 leaves 5, and the stages below the counter
 * are the ones won. Tests set that counter and write a prize into the stage's table row before
 * they enter. The clock decides as much as the counter, because starts and wins are turned away
 * around the weekly reset at Monday's midnight.
 */
#include "core/popups/ServerEventPopup.h"
#include "data/TextIds.h"
#include "rules/CGameUtils.h"
#include "rules/items/MaterialFilter.h"
#include "rules/stages/FieldEntry.h"
#include "rules/stages/Ladders.h"
#include "stages/entry/StageLooks.h"
#include "stages/ladder/Battle_LadderStage.h"
#include "stages/ladder/LadderSettlement.h"
#include "tests/stages/StageFlowTest.h"

namespace varnok {
namespace {

using enum eStageBattleType;

class Ladders : public StageFlowTest {
protected:
    Ladders() {
        user().guideMissionData.guideMissionNumber = CDataManager::dicGuideMissionTable.Count() + 1;
        user().userFirstActionData.isFirstStageClear = true;
        user().playerData.level = CDataManager::dicLevelTable.Count();
        // A Wednesday noon, far from the weekly reset, so a test that leaves the clock alone is
        // not turned away by it.
        SetNow(DateTime(2026, 3, 11, 12, 0));
    }

    static int& Counter(eStageBattleType type) { return LadderCounter(user(), type); }

    /// A prize in place of the chart's, on a stage laid out to be won with one blow.
    static void Arrange(eStageBattleType type, int stageId, std::string rewardType, int64_t rewardValue) {
        // Generic, so that rows from all four tables can pass through it. It changes the loaded
        // row itself, which means the prize must be arranged before the stage is entered. A type
        // that is none of the three named below ends up in the trip's table.
        auto set = [&](auto& row) {
            row.rewardType = rewardType;
            row.rewardValue = rewardValue;
            LayOut({{7}}, row);
        };
        if (type == WantedStage) {
            set(CDataManager::dicWantedStageTable.At(stageId));
        } else if (type == ThiefStage) {
            set(CDataManager::dicThiefStageTable.At(stageId));
        } else if (type == PrisonStage) {
            set(CDataManager::dicPrisonStageTable.At(stageId));
        } else {
            set(CDataManager::dicTripStageTable.At(stageId));
        }
    }

    void OpenLadder(eStageBattleType type) {
        VisitLobby();
        lobbyVisits = 0;
        Battle_LadderStage::Open(type);
        Step();
    }

    // Brings the item list to exactly the number of places the bags have, so no place is free. The
    // added items are blank, as their number is what counts here.
    static void FillBag() { user().liItemDatas.resize(user().purchaseData.inventoryBagCount * kItemsPerBag); }
};

TEST_F(Ladders, TheTabShowsTheNextStageAndItsListTicksWhatWasWonThisWeek) {
    Counter(ThiefStage) = 3;
    OpenLadder(ThiefStage);
    EXPECT_EQ(screen.TextOf("stageNameText_Main"), StageNameOf(LadderRow(ThiefStage, 3)));
    screen.Tap("rewardListButton");
    Step();
    // Row n stands for stage n + 1. With the counter at 3, stages 1 and 2 are won, so rows 0 and 1
    // carry the tick and row 2, the next to fight, does not.
    for (int row = 0; row < LadderStageCount(ThiefStage); ++row) {
        const std::string path = Format("LadderStageRewardInfo[{0}]/stageClearStateRoot", row);
        EXPECT_EQ(screen.IsVisible(path), row < 2) << row;
    }
}

TEST_F(Ladders, AStartIsRefusedAroundTheWeeksStartAndForABoxWithAFullBag) {
    struct Case {
        eStageBattleType type;
        DateTime now;
        bool isBagFull;
        std::string toast; ///< Empty where the battle starts.
    };
    // The reset shuts the ladders on both sides of midnight: 23:58:30 on Sunday and 0:01:59 on
    // Monday are refused, 0:02:00 is open again. The later cases stand on that first open moment,
    // so there only the bag can decide.
    const Case cases[] = {
        {ThiefStage,
         {2026, 3, 8, 23, 58, 30},
         false,
         "The thieves' den is closed for its weekly reset. Come back shortly."},
        {WantedStage, {2026, 3, 9, 0, 1, 59}, false, "The weekly reset is under way. Try again in a moment."},
        {WantedStage, {2026, 3, 9, 0, 2}, true, ""}, // The wanted ladder drops nothing.
        {ThiefStage,
         {2026, 3, 9, 0, 2},
         true,
         "There is not enough room in your bag: 1 needed, 0 free.\nSell some equipment from the bag."},
        {ThiefStage, {2026, 3, 9, 0, 2}, false, ""},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(ToText(test.type) + " " + test.now.ToIsoString());
        // Kept so that a bag filled for one case does not refuse the start in the next.
        const ItemList items = user().liItemDatas;
        Counter(test.type) = 5;
        Arrange(test.type, 5, test.type == ThiefStage ? "DropBox" : "Gold", test.type == ThiefStage ? 10000 : 10);
        if (test.isBagFull) {
            FillBag();
        }
        SetNow(test.now);
        OpenLadder(test.type);
        EXPECT_EQ(ToastOf("battleStartButton"), test.toast);
        // Both sides must agree: a start without a toast has chosen stage 5 of this ladder, and a
        // refused one has not.
        EXPECT_EQ(currentStage() == 5 && BattleSelection::Instance().stageBattleType == test.type, test.toast.empty());
        if (test.toast.empty()) {
            // Lets the entry play out before the next case goes back to the lobby.
            StepUntil([this] { return screen.IsVisible("StageStartFadePopup"); }, 5);
            Step(2 * kStepsPerSecond);
        }
        user().liItemDatas = items;
        // Every case uses stage 5, so a 5 left by an earlier start would make a refused one look
        // as if it had begun.
        BattleSelection::Instance().currentStage = 0;
    }
}

TEST_F(Ladders, AWinMovesOnByOneAndItsCountdownSavesWithoutThePlayerBeforeTheNextStage) {
    Counter(ThiefStage) = 4;
    Arrange(ThiefStage, 4, "Gold", 1000);
    // The countdown leads on into stage 5, so that battle needs its easy layout too.
    Arrange(ThiefStage, 5, "Gold", 10);
    const int64_t gold = user().coinData.gold;
    Enter(ThiefStage, 4);
    AwaitResult();
    EXPECT_EQ(Counter(ThiefStage), 5);
    EXPECT_GT(user().coinData.gold, gold);
    // The counter has already moved past the stage just won, so it is not offered again.
    EXPECT_FALSE(screen.IsVisible("currentStageButton"));
    EXPECT_EQ(screen.TextOf("restartCountdownText"), "Next stage in 5 s");
    // Drops the saves made so far, so the next check sees only those made when the countdown runs
    // out.
    TakeSaves();
    AwaitLeavingResult();
    EXPECT_EQ(TakeSaves(), (Lines{"CoinData", "StageData"}));
    AwaitResult();
    EXPECT_EQ(currentStage(), 5);

    // A button leaves by the frame's save.
    screen.Tap("lobbyButton");
    EXPECT_EQ(TakeSaves(), (Lines{"CoinData", "PlayerData", "StageData"}));
    ASSERT_TRUE(LoadPlayer());
    EXPECT_EQ(Counter(ThiefStage), 6);
}

TEST_F(Ladders, ABoxPaysOneKeptItemThatIsSavedAfterTheWalletAndTheProgress) {
    user().dicPetDatas.At(PetData::KeyPetPanda).isPurchase = true;
    const MaterialFilter filter{eMaterialSetting::InGameAutoSellSetting};
    for (int grade = 1; grade <= 6; ++grade) {
        // Ticks grades 1 to 6 for both rarity and stars in the auto-sell setting. The bag must
        // still grow by one, since an item paid by a box is kept whatever is ticked.
        filter.SetTicked(MaterialFilter::Axis::Rarity, grade, true);
        filter.SetTicked(MaterialFilter::Axis::Stars, grade, true);
    }
    const int last = LadderStageCount(PrisonStage);
    // The counter stands on the last floor, so no stage follows the win: the countdown goes to the
    // lobby, and the next button only gives a message.
    Counter(PrisonStage) = last;
    Arrange(PrisonStage, last, "DropBox", 11000);
    const size_t items = user().liItemDatas.size();
    Enter(PrisonStage, last);
    AwaitResult();
    EXPECT_EQ(user().liItemDatas.size(), items + 1);
    EXPECT_EQ(screen.TextOf("restartCountdownText"), "Returning to the lobby in 10 s");
    EXPECT_EQ(ToastOf("nextStageButton"), "That was the prison's last floor this week.");
    TakeSaves();
    AwaitLobby();
    // The comparison includes the order, with the item written last.
    EXPECT_EQ(TakeSaves(), (Lines{"CoinData", "StageData", "InventoryData"}));
}

TEST_F(Ladders, TheGuideLeadsToTheWantedOutlawsOutsideTheWeeklyResetWhileOneIsLeft) {
    const int outlaws = LadderStageCount(WantedStage);
    // A counter equal to the number of outlaws means that the last one is still to be fought, so
    // the guide may lead there; one more and nobody is left. During the reset even a counter of 1
    // is refused.
    const struct {
        DateTime now;
        int counter;
        std::optional<int> text;
    } cases[] = {
        {{2026, 3, 11, 12, 0}, outlaws, std::nullopt},
        {{2026, 3, 11, 12, 0}, outlaws + 1, TextId::NoMoreWanted},
        {{2026, 3, 9, 0, 1, 30}, 1, TextId::WeeklyReset},
    };
    for (const auto& [now, counter, text] : cases) {
        SetNow(now);
        Counter(WantedStage) = counter;
        const std::optional<GoToRefusal> refusal = FindWantedGoToRefusal(user(), CTimeManager::Instance());
        // Reduces the refusal to its text id and keeps nullopt for none, so one comparison covers
        // both outcomes.
        EXPECT_EQ(refusal ? std::optional(refusal->refusal.textId) : std::nullopt, text) << counter;
    }
}

TEST_F(Ladders, AWinInTheWeeklyResetOrFromBeforeItPaysNothingAndLeadsToTheLobby) {
    struct Case {
        eStageBattleType type;
        DateTime now;
        int counterAtEnd; ///< Where the reset may have put it while the battle went on.
        bool isDiscarded;
    };
    // A win is thrown away if it falls inside the reset, or if the counter no longer stands on the
    // stage that was fought, as when stage 5 is won with the counter back at 1. The wanted case
    // comes hours after the reset with the counter still at 5, so it is paid.
    const Case cases[] = {
        {PrisonStage, {2026, 3, 9, 0, 1, 30}, 5, true},
        {ThiefStage, {2026, 3, 9, 10, 0}, 1, true}, // Begun on Sunday, won after the reset.
        {WantedStage, {2026, 3, 9, 10, 0}, 5, false},
        {TripStage, {2026, 3, 9, 0, 1, 30}, 5, false}, // The trip is never reset.
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(ToText(test.type));
        Arrange(test.type, 5, "Gold", 100);
        Counter(test.type) = 5;
        VisitLobby();
        lobbyVisits = 0;
        Enter(test.type, 5);
        // Clock and counter change only once the battle is under way, because the entry itself
        // belongs to an ordinary day.
        SetNow(test.now);
        Counter(test.type) = test.counterAtEnd;
        const int64_t gold = user().coinData.gold;
        TakeSaves();
        AwaitResult();
        // A discarded win leaves the gold exactly as it was, while a paid one changes it.
        EXPECT_EQ(user().coinData.gold == gold, test.isDiscarded);
        EXPECT_EQ(CPopupManager::Instance().IsOpenServerPopup(), test.isDiscarded);
        if (test.isDiscarded) {
            // The counter must stay where the reset put it. Moving it to 6 would undo the new
            // week's start.
            EXPECT_EQ(Counter(test.type), test.counterAtEnd);
            screen.Tap("ServerEventPopup/okButton");
            AwaitLobby();
            // Nothing at all is saved on the way out of a discarded win.
            EXPECT_EQ(TakeSaves(), Lines{});
        } else {
            EXPECT_EQ(Counter(test.type), 6);
        }
        // Back to midweek, so the next case does not begin inside this one's reset.
        SetNow(DateTime(2026, 3, 11, 12, 0));
    }
}

TEST_F(Ladders, CoinsAreRatedInSinglePrecisionAndTheWantedLadderPaysOnlyGoldAndGems) {
    struct Case {
        eStageBattleType type;
        std::string rewardType;
        int64_t value;
        std::vector<RewardLine> lines;
    };
    // The second rate applies to gold and the first to training points: 100 at 1.15 gives 115, and
    // 333 at 1.1 gives 366.3, paid as 366. Demon souls and gems are paid unrated. Training points
    // on the wanted ladder give no line, yet the stage still counts as cleared.
    const Case cases[] = {
        {ThiefStage, "Gold", 100, {{"Gold", 115}}}, // 114 in double precision.
        {ThiefStage, "TrainingPoint", 333, {{"TrainingPoint", 366}}},
        {ThiefStage, "DemonSoul", 50, {{"DemonSoul", 50}}},
        {WantedStage, "Gem", 70, {{"Gem", 70}}},
        {WantedStage, "TrainingPoint", 333, {}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.rewardType);
        Arrange(test.type, 2, test.rewardType, test.value);
        const StagePayout payout = SettleLadderClear(user(), LadderOf(test.type), 2, {1.1f, 1.15f});
        EXPECT_EQ(payout.lines, test.lines);
        // Stage 2 of the thieves is settled three times and the counter reads 3 after each, so a
        // clear puts it one past the stage and does not simply add one.
        EXPECT_EQ(Counter(test.type), 3);
    }
}

} // namespace
} // namespace varnok

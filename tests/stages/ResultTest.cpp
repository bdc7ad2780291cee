/*
 * Plays stages to their result and checks what is paid, what is saved and where the player goes
 * next, by button or when the result is left alone. Reach sets the progress, LayOut decides
 * whether the fight can be won, and the Await helpers step the game from result to result or to
 * the lobby. The repeat mode is shared state that the continuation both reads and changes. Tests
 * of rates, clear times and drops skip the battle and call the rules directly.
 */
#include "battle/popups/ReturnLobbyPopup.h"
#include "data/TextIds.h"
#include "rules/items/MaterialFilter.h"
#include "rules/stages/RoadRewards.h"
#include "stages/normal/RoadSettlement.h"
#include "tests/stages/StageFlowTest.h"

namespace varnok {
namespace {

using Results = StageFlowTest;

// No Reach here: the player is new, with the guide still ahead of him. That is why the next stage
// is refused and the mode set at the start ends as ExitLobby.
TEST_F(Results, TheFirstWinPaysSavesInOrderAndSendsThePlayerToHisGuide) {
    SetRepeatStageState(eRepeatStageState::NextStage);
    const int64_t gems = user().coinData.gem;
    const size_t items = user().liItemDatas.size();
    Win(1);
    // The win's progress and its rewards, stored together when the result opens.
    EXPECT_EQ(TakeSaves(), (Lines{"GuideMissionData", "StageFirstClearData", "UserFirstActionData", "CoinData",
                                  "InventoryData", "PlayerData", "StageData"}));

    Step(2 * kStepsPerSecond);
    EXPECT_EQ(ToastOf("nextStageButton"), "Claim your guide reward in the lobby first.");
    AwaitLobby();
    EXPECT_EQ(TakeSaves(), Lines{});
    EXPECT_EQ(GetRepeatStageState(), eRepeatStageState::ExitLobby);

    // Loads the player again, so the checks below look at what was stored and not at what the
    // battle left in memory. The earlier counts are plain copies and survive this.
    ASSERT_TRUE(LoadPlayer());
    EXPECT_EQ(user().stageData.normalPossibleStage, 2);
    EXPECT_EQ(user().coinData.gem, gems + 10);
    EXPECT_EQ(user().liItemDatas.size(), items + 1);
    EXPECT_TRUE(Road().IsCleared(user(), 1));
}

TEST_F(Results, NextStageModeWalksOnAndFallsBackToRepeatingBeforeASpentBoss) {
    Reach(11);
    repeatsLeft() = 0;
    SetRepeatStageState(eRepeatStageState::NextStage);
    // Win lays out stage 8 alone, so stage 9 needs its own easy enemy before the mode walks on to
    // it.
    LayOut({{7}}, CDataManager::dicStageTable.At(9));
    Win(8);
    // The first turn moves from stage 8 to 9. Stage 10 is a beaten boss without repeats, so the
    // next two turns fight stage 9 again.
    for (int run = 0; run < 3; ++run) {
        AwaitLeavingResult();
        AwaitResult();
        EXPECT_EQ(currentStage(), 9);
    }
    EXPECT_EQ(GetRepeatStageState(), eRepeatStageState::RepeatCurrent);
    EXPECT_EQ(lobbyVisits, 0);
}

// Three fights in all: the first win over the boss leaves the count at 2, the second takes it to 1
// and the third to 0, after which the retry is refused.
TEST_F(Results, RepeatModeFightsABossOnceForFreeAndThenUntilItsRepeatsRunOut) {
    Reach(10);
    repeatsLeft() = 2;
    SetRepeatStageState(eRepeatStageState::RepeatCurrent);
    Win(10);
    for (const int left : {2, 1}) {
        EXPECT_EQ(repeatsLeft(), left);
        AwaitLeavingResult();
        AwaitResult();
    }
    EXPECT_EQ(ToastOf("currentStageButton"), "You have no attempts left.");
    AwaitLobby();
    EXPECT_EQ(repeatsLeft(), 0);
}

TEST_F(Results, NextStageModeDoesNotReplayASpentLastBoss) {
    // Reach limits the open stage to the length of the road but still marks stage 300 as cleared,
    // so this win costs the one repeat.
    Reach(301);
    repeatsLeft() = 1;
    SetRepeatStageState(eRepeatStageState::NextStage);
    Win(300);
    AwaitLobby();
    EXPECT_EQ(repeatsLeft(), 0);
}

// Normal stage 60 decides: Reach(60) leaves it uncleared and the way past hard stage 30 is
// refused, while Reach(61) clears it and the refusal is gone.
TEST_F(Results, TheHardRoadStopsAtAChaptersEndUntilTheNormalRoadIsTwoAhead) {
    const Road hard(eStageBattleType::HardStage);
    Reach(60);
    Reach(31, hard);
    SetRepeatStageState(eRepeatStageState::NextStage);
    const std::optional<Refusal> refusal = FindNextStageRefusal(user(), hard, 30);
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->GetMessage(), "Clear Peach Blossom Ford on Normal before you go on.");
    EXPECT_FALSE(hard.IsChapterLocked(user(), 2)); // The tab is more lenient.
    // Choosing the continuation also changes the repeat mode, which the next check relies on.
    EXPECT_EQ(ChooseContinuation(user(), hard, 30).exit, ResultExit::Lobby);
    EXPECT_EQ(GetRepeatStageState(), eRepeatStageState::ExitLobby);

    Reach(61);
    EXPECT_EQ(FindNextStageRefusal(user(), hard, 30), std::nullopt);
}

TEST_F(Results, APauseOpensNoMenuOverAnUnsavedResult) {
    Reach(2);
    Win(2);
    scene().OnApplicationPause();
    EXPECT_FALSE(CPopupManager::Instance().IsOpenPopup<ReturnLobbyPopup>());

    screen.Tap("nextStageButton");
    EXPECT_EQ(currentStage(), 3);
    EXPECT_EQ(TakeSaves().back(), "StageData");
}

TEST_F(Results, ADefeatSavesNothingAndOffersOnlyARetry) {
    // These numbers make the enemy win, where {{7}} alone falls to one blow.
    LayOut({{7, 1'000'000'000, 1'000'000'000}});
    Enter();
    AwaitResult();
    EXPECT_FALSE(screen.IsVisible("nextStageButton"));
    screen.Tap("currentStageButton");
    AwaitLeavingResult();
    AwaitResult();
    // The second result is left untouched and has to lead to the lobby by itself. The save check
    // after it covers both defeats.
    AwaitLobby();
    EXPECT_EQ(TakeSaves(), Lines{});
}

TEST_F(Results, ALostStageIsRefusedARetryOnlyForAnEmptyTicketOrABeatenBossWithoutRepeats) {
    using enum eStageBattleType;
    struct Case {
        eStageBattleType type;
        int stageId;
        bool isBeaten; ///< For the road's boss.
        int64_t tickets;
        bool isRefused;
    };
    const Case cases[] = {
        {NormalStage, 10, true, 0, true},         {NormalStage, 10, false, 0, false},
        {DailyWeaponStage, 1001, false, 0, true}, {DailyWeaponStage, 1001, false, 1, false},
        {RiftStage, 1, false, 0, false},          {RiftHardStage, 1, false, 1, false},
        {WantedStage, 1, false, 0, false},        {ThiefStage, 1, false, 0, false},
        {PrisonStage, 1, false, 0, false},        {TripStage, 1, false, 0, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(ToText(test.type));
        const StageKind& kind = StageKindOf(test.type);
        Reach(test.isBeaten ? 11 : 10);
        // With no repeats in any case, the boss of stage 10 can be retried only while he is
        // unbeaten.
        repeatsLeft() = 0;
        if (!kind.ticket.empty()) {
            user().coinData.SetCurrentCoin(kind.ticket, test.tickets);
        }
        // Row returns a const row while LayOut needs one it can change, so the edit lands in the
        // kind's own table.
        LayOut({{7, 1'000'000'000, 1'000'000'000}}, const_cast<StageTable&>(kind.Row(test.stageId)));
        Enter(test.type, test.stageId);
        // Drops whatever was sent on the way in, so that the later check covers the loss alone.
        TakeSaves();
        AwaitResult();
        // A loss takes no ticket and sends nothing.
        if (!kind.ticket.empty()) {
            EXPECT_EQ(user().coinData[kind.ticket], test.tickets);
        }
        EXPECT_EQ(TakeSaves(), Lines{});
        const std::string toast = ToastOf("currentStageButton");
        EXPECT_EQ(toast, test.isRefused ? "You have no attempts left." : "")
            << ToText(test.type) << " " << test.tickets;
        if (!test.isRefused) {
            AwaitLeavingResult();
            EXPECT_EQ(currentStage(), test.stageId);
            EXPECT_EQ(BattleSelection::Instance().stageBattleType, test.type);
        }
        // Leaves the battle or result behind, so that the next case enters from the lobby.
        VisitLobby();
    }
}

// Times are stored in whole seconds with the fraction dropped: 61.9 becomes 61, and -1 stands for
// a stage without a time.
TEST_F(Results, OnlyATimeThatIsNoWorseIsRecorded) {
    const Road road;
    EXPECT_TRUE(road.RecordClearTime(user(), 1, 61.9f));
    EXPECT_EQ(user().stageFirstClearData.liNormalStageClearTime, (std::vector{61, -1}));
    TakeSaves();
    // Shorter than the 61.9 seconds first run, but no better than the stored 61, so nothing is
    // saved.
    EXPECT_FALSE(road.RecordClearTime(user(), 1, 61.5f));
    EXPECT_EQ(TakeSaves(), Lines{});
    // The time is taken although the answer is false: true came with the stage's first time, not
    // with an improvement.
    EXPECT_FALSE(road.RecordClearTime(user(), 1, 60.2f));
    EXPECT_EQ(road.BestTime(user(), 1), 60);
}

TEST_F(Results, CoinsFollowTheRatesAndOnlyTheHardRoadPaysDemonSouls) {
    user().playerData.level = 60; // Past the beginner's rates, which leaves the chart's standing factor of 2.
    StageTable row;
    row.rewardTrainingPoint = 15;
    // Equal bounds take the chance out of the gold roll.
    row.rewardGoldMin = row.rewardGoldMax = 101;
    row.rewardGem = 2;
    row.firstRewardGem = 50;
    row.rewardDemonSoul = 7;
    using Coins = std::vector<RewardLine>;
    // Training is 15 * 1.5 * 2 = 45 and gold 101 * 1.25 * 2 = 252.5, cut to 252. Gems ignore the
    // rates, and a first win pays 50 in place of 2.
    EXPECT_EQ(RollRoadCoins(user(), Road(), row, {1.5f, 1.25f}, true),
              (Coins{{"TrainingPoint", 45}, {"Gold", 252}, {"Gem", 50}}));
    EXPECT_EQ(RollRoadCoins(user(), Road(eStageBattleType::HardStage), row, {}, false),
              (Coins{{"TrainingPoint", 30}, {"Gold", 202}, {"Gem", 2}, {"DemonSoul", 7}}));
}

// With all grades ticked for selling, the drop is still kept until the panda is owned. A full bag
// then comes before the sale: nothing drops, a notice is given, and the coin lines are still paid.
TEST_F(Results, DropsAreSoldOnlyByThePandaAndRefusedByAFullBag) {
    Reach(2);
    const MaterialFilter filter{eMaterialSetting::InGameAutoSellSetting};
    for (int grade = 1; grade <= 6; ++grade) {
        filter.SetTicked(MaterialFilter::Axis::Rarity, grade, true);
        filter.SetTicked(MaterialFilter::Axis::Stars, grade, true);
    }
    EXPECT_EQ(SettleRoadClear(user(), Road(), 1, 60, {}).liDropItemDatas.size(), 1u);

    user().dicPetDatas.At(PetData::KeyPetPanda).isPurchase = true;
    const StagePayout sold = SettleRoadClear(user(), Road(), 1, 60, {});
    EXPECT_TRUE(sold.liDropItemDatas.empty());
    EXPECT_GT(sold.drops.at(0).soldFor.value_or(0), 0);

    // Fills the bag with copies of its last item, so it must hold at least one; the first
    // settlement above added one.
    user().liItemDatas.resize(100, user().liItemDatas.back());
    const StagePayout full = SettleRoadClear(user(), Road(), 1, 60, {});
    EXPECT_TRUE(full.drops.empty());
    ASSERT_TRUE(full.bagFullNotice);
    EXPECT_EQ(full.bagFullNotice->textId, TextId::BagRoomNeeded);
    EXPECT_FALSE(full.lines.empty());
}

} // namespace
} // namespace varnok

/*
 * Drives the way into a fight by tapping named buttons, then checks the toast, the visible nodes,
 * the tables sent for saving and the stage or tab that came of it. Tests put progress, chart rows
 * and clock in place first and open the window afterwards, so what it shows follows from that
 * state. The two card tests swap the openTab slots for recorders, which tell what a tap would open
 * without building the tab. User data and chart tables are shared state, so a change stays in
 * force for the later steps of its test.
 */
#include "rules/stages/RoadRewards.h"
#include "rules/stages/StageKinds.h"
#include "rules/unlock/ContentsUnlockKey.h"
#include "tests/stages/StageFlowTest.h"
#include "widgets/CutScenePopup.h"

namespace varnok {
namespace {

using Entry = StageFlowTest;

// Row indexes count from zero. With stages 1 and 2 cleared, StageRow[2] is stage 3, the furthest
// one open, and StageRow[3] is stage 4, which is refused.
TEST_F(Entry, TapsLeadFromTheWindowThroughTheBannerIntoTheChosenStage) {
    Reach(3);
    VisitLobby();
    // A stored mode that matches no real one must not keep the window or its stage tab from
    // opening.
    Prefs().SetString(PreferenceKey::kStageModeType, "Nonsense");
    OpenPopup<BattleEntryPopup>().SetBattleEntryPopup();
    screen.Tap("normalStageButton");

    EXPECT_EQ(ToastOf("StageRow[3]/stageButton"), "This stage is not open yet.");
    EXPECT_EQ(ToastOf("Chapter[1]/chapterButton"), "Finish the previous chapter first.");
    EXPECT_EQ(ToastOf("hardModeButton"), "Clear Moonlit Bamboo Pass on Normal first.");
    screen.Tap("StageRow[2]/stageButton");
    screen.Tap("battleStartButton");
    StepUntil([this] { return screen.IsVisible("StageStartFadePopup"); }, 5);
    EXPECT_EQ(currentStage(), 3);
    // Nothing is tapped here: the banner has to go away by itself within two seconds and five
    // steps.
    Step(2 * kStepsPerSecond + 5);
    EXPECT_FALSE(screen.IsVisible("StageStartFadePopup"));
}

// Stage 10 is a beaten boss with one repeat and one refill to use. The sweep takes the repeat, the
// refill brings it back, and the last tap finds neither. TakeSaves empties the request list, so
// the second check sees the refill's save alone.
TEST_F(Entry, ASweepPaysAndSavesAtOnceAndARefillCostsNothing) {
    Reach(11);
    repeatsLeft() = 1;
    Road().kind().Limit(user()).purchaseCount = 1;
    const CoinData before = user().coinData;
    OpenTab(10);

    screen.Tap("fastClearButton");
    // The spent repeat and what the sweep pays, in one request.
    EXPECT_EQ(TakeSaves(), (Lines{"ContentsLimitData", "CoinData", "InventoryData", "PlayerData", "StageData"}));
    EXPECT_GT(user().coinData.gold, before.gold);
    EXPECT_GT(user().coinData.trainingPoint, before.trainingPoint);
    EXPECT_NE(user().playerData, PlayerData());
    screen.Tap("NormalStageBossFastClearPopup/closeButton");
    EXPECT_EQ(ToastOf("fastClearButton"), "You have no boss attempts left to sweep with.");

    // Read after the sweep, so that nothing the sweep pays can hide a price taken for the refill.
    const int64_t gems = user().coinData.gem;
    screen.Tap("battleStartButton");
    EXPECT_EQ(ToastOf("ReconfirmCoinPopup/okButton"), "Refilled by one.");
    EXPECT_EQ(TakeSaves(), Lines{"ContentsLimitData"});
    EXPECT_EQ(screen.TextOf("battleStartButton"), "Fight 1/10");
    EXPECT_EQ(user().coinData.gem, gems);

    // Spends the refilled repeat by hand. The button now answers with a toast directly, where
    // before it led to the confirmation popup.
    repeatsLeft() = 0;
    EXPECT_EQ(ToastOf("battleStartButton"), "There are no refills left today.");
}

TEST_F(Entry, AnEventRowShowsOnlyForAnEntryWithAKeyAndAValue) {
    // Every event runs from yesterday to tomorrow, so the dates cannot hide the row and the
    // stage's own entry decides.
    for (auto& [key, event] : CDataManager::dicEventTable) {
        event.eventDropStartTime = Now().AddDays(-1);
        event.eventDropEndTime = Now().AddDays(1);
    }
    using Entries = std::pair<std::string, std::vector<int64_t>>;
    // Of the four entries the first alone should show: the second has no value, the third an empty
    // key and the fourth a key that names no event.
    for (const auto& [key, values] :
         {Entries{"Event_GoldDragon", {3}}, {"Event_GoldDragon", {}}, {"", {3}}, {"None", {3}}}) {
        CDataManager::dicStageTable.At(1).liEventRewardTypes = {key};
        CDataManager::dicStageTable.At(1).liEventRewardValues = values;
        OpenTab(1);
        EXPECT_EQ(screen.IsVisible("eventCoinReward"), key.starts_with("Event") && !values.empty()) << key;
        screen.Tap("Battle_NormalStage/closeButton");
        Step();
    }
}

// Reach(11) marks stage 10 as cleared, so the preview draws on rewardGem, the pay for a repeated
// win, and not on firstRewardGem.
TEST_F(Entry, ABeatenBossPreviewsGemsOnlyIfHePaysSome) {
    Reach(11);
    for (const int gems : {3, 0}) {
        CDataManager::dicStageTable.At(10).rewardGem = gems;
        OpenTab(10);
        EXPECT_EQ(screen.IsVisible("gemReward"), gems > 0);
        screen.Tap("Battle_NormalStage/closeButton");
        Step();
    }
}

// Reach records 55 seconds for a clear, and five more between runs make exactly one run a minute.
// The three values are the gold for one minute, one hour and eight hours: 375, then 375 * 60 =
// 22,500, then 375 * 480 = 180,000.
TEST_F(Entry, TheYieldCountsFiveSecondsBetweenRunsAndStepsOnlyToClearedStages) {
    Reach(3);
    user().playerData.level = 60;
    CDataManager::dicStageTable.At(1).rewardGoldMin = 100;
    // The plain mean of 100 and 201 is 150.5, but it has to count as 150: with the half kept, the
    // minute's value would come to 376.
    CDataManager::dicStageTable.At(1).rewardGoldMax = 201;
    // 150 a minute, times 1.25, times the chart's standing factor of 2.
    EXPECT_EQ(GetStageYields(user(), Road(), 1, {.gold = 1.25f}).at(1).values,
              (std::array<int64_t, 3>{375, 22'500, 180'000}));

    OpenTab(1);
    screen.Tap("efficiencyButton");
    EXPECT_EQ(ToastOf("leftButton"), "There are no more stages that way.");
    // The first step right reaches stage 2, which is cleared. The second would reach stage 3,
    // which is open but not cleared, so a toast must come.
    EXPECT_EQ(ToastOf("rightButton"), "");
    EXPECT_NE(ToastOf("rightButton"), "");
}

// Starts each case from a player who may enter everything, lets arrange spoil one condition, and
// taps the card. A refusal must bring its toast and open nothing; otherwise the card's own tab
// must open without a toast.
TEST_F(Entry, EachCardTurnsThePlayerAwayWithItsKindsReasonOrOpensItsTab) {
    using enum eStageBattleType;
    struct Case {
        eStageBattleType type;
        std::function<void()> arrange;
        std::string toast; ///< Empty where the tab opens.
    };
    // Progress one past the last stage means that all are done; progress equal to the count leaves
    // the last stage to fight. The inner lambda runs after this call has returned, so it copies
    // stageCount but keeps referring to the player's own field.
    const auto doneAll = [](int& possibleStage, int stageCount) {
        return [&, stageCount] { possibleStage = stageCount + 1; };
    };
    StageData& stages = user().stageData;
    const std::vector<Case> cases = {
        {ThiefStage, [this] { user().playerData.level = 39; }, "Opens at level 40."},
        {RiftStage, [&] { stages.hardPossibleStage = 20; },
         Format("Opens when you reach {0} on Hard.",
                CDataManager::GetStrTableLocale(CDataManager::dicStageTable.At(21).stageNameDescId))},
        // The gate speaks first, though the ladder is also shut for the week's start.
        {WantedStage,
         [this] {
             // Ninety seconds before Monday begins, when the ladder is already shut.
             SetNow(DateTime(2026, 3, 8, 23, 58, 30));
             user().guideMissionData.guideMissionNumber = 0;
         },
         Format("Opens at guide step {0}.", CDataManager::GetConst(ContentsUnlockKey::Unlock_Field_WantedStage))},
        {WantedStage, [this] { SetNow(DateTime(2026, 3, 8, 23, 58, 30)); },
         "The weekly reset is under way. Try again in a moment."},
        {WantedStage, [&] { stages.wantedPossibleStage = CDataManager::dicWantedStageTable.Count(); }, ""},
        {WantedStage, doneAll(stages.wantedPossibleStage, CDataManager::dicWantedStageTable.Count()),
         "Every outlaw has been caught."},
        // The raid stays shut until six on Monday, the ladders only for minutes around midnight.
        {RaidStage, [this] { SetNow(DateTime(2026, 3, 9, 5, 59)); },
         "Raid rankings are being settled. It reopens on Monday at 06:00."},
        {PrisonStage, [this] { SetNow(DateTime(2026, 3, 9, 5, 59)); }, ""},
        {RaidStage, doneAll(stages.raidPossibleStageType1, CDataManager::dicRaidStageTable.Count()),
         "You have defeated every raid boss."},
        {PrisonStage, [this] { SetNow(DateTime(2026, 3, 9, 0, 1, 30)); },
         "The prison is closed for its weekly reset. Come back shortly."},
        {PrisonStage, doneAll(stages.prisonPossibleStage, CDataManager::dicPrisonStageTable.Count()),
         "You have cleared the whole prison this week."},
        {DailyWeaponStage, [this] { user().guideMissionData.guideMissionNumber = 0; },
         Format("Opens at guide step {0}.", CDataManager::GetConst(ContentsUnlockKey::Unlock_Field_DailyStage))},
        {DailyWeaponStage, [] {}, ""},
        {RiftStage, [] {}, ""},
        {RiftHardStage, [this] { user().playerData.level = 79; }, "Opens at level 80."},
        {RiftHardStage, [] {}, ""},
        {TripStage, [this] { user().playerData.level = 0; },
         Format("Opens at level {0}.", CDataManager::GetConst(ContentsUnlockKey::Unlock_Level_TripStage))},
        {TripStage, [] {}, ""},
    };

    std::optional<eStageBattleType> opened;
    for (const StageKind& kind : StageKinds()) {
        if (kind.entrance) {
            kind.screens().openTab.Set(*this, [&opened, type = kind.type] { opened = type; });
        }
    }
    // An untold story would open over the tap and hold back the tabs of some kinds, so all count
    // as told.
    for (auto& [id, story] : user().dicCutSceneDatas) {
        story.isCheck = true;
    }
    for (const Case& test : cases) {
        const StageData savedStages = stages;
        // A Wednesday noon, far from the closing times around the start of the week.
        SetNow(DateTime(2026, 3, 11, 12, 0));
        user().playerData.level = CDataManager::dicLevelTable.Count();
        user().guideMissionData.guideMissionNumber = CDataManager::dicGuideMissionTable.Count() + 1;
        stages.hardPossibleStage = CDataManager::dicHardStageTable.Count();
        // Has to follow the defaults above, which would otherwise overwrite what the case sets.
        test.arrange();
        opened.reset();
        auto& window = OpenPopup<BattleEntryPopup>();
        window.SetBattleEntryPopup();
        Step();
        const std::string card = std::string(DescriptionOf(test.type).entrance->cardId);
        EXPECT_EQ(ToastOf("BattleEntryPopup/" + card + "/cardButton"), test.toast) << card;
        EXPECT_EQ(opened, test.toast.empty() ? std::optional(test.type) : std::nullopt) << card;
        window.CloseThis();
        Step();
        // Clock, level and guide step are set anew at the top of the loop, but the progress that
        // doneAll changes is not, so it is put back here.
        stages = savedStages;
    }
}

// The first tap on a card tells its story and the second goes straight to the tab. The rift's tab
// opens along with the story, while the other two wait until it is closed.
TEST_F(Entry, AKindsStoryIsToldOnlyTheFirstTimeOverTheRiftsTabButBeforeTheWantedAndRaidTabs) {
    using enum eStageBattleType;
    SetNow(DateTime(2026, 3, 11, 12, 0));
    user().playerData.level = CDataManager::dicLevelTable.Count();
    user().guideMissionData.guideMissionNumber = CDataManager::dicGuideMissionTable.Count() + 1;
    user().stageData.hardPossibleStage = CDataManager::dicHardStageTable.Count();
    std::vector<eStageBattleType> opened;
    for (const StageKind& kind : StageKinds()) {
        if (kind.entrance) {
            kind.screens().openTab.Set(*this, [&opened, type = kind.type] { opened.push_back(type); });
        }
    }
    const auto isTold = [] { return CPopupManager::Instance().IsOpenPopup<CutScenePopup>(); };

    for (const auto& [type, opensAtOnce] : {std::pair{RiftStage, true}, {WantedStage, false}, {RaidStage, false}}) {
        const StageKind::Entrance& entrance = *DescriptionOf(type).entrance;
        const std::string card = "BattleEntryPopup/" + std::string(entrance.cardId) + "/cardButton";
        auto& window = OpenPopup<BattleEntryPopup>();
        window.SetBattleEntryPopup();
        Step();
        screen.Tap(card);
        EXPECT_TRUE(isTold()) << entrance.cardId;
        EXPECT_EQ(opened.size(), opensAtOnce ? 1 : 0) << entrance.cardId;
        CPopupManager::Instance().GetPopup()->OnBackButton();
        StepUntil(std::not_fn(isTold), 5);
        // Holds for both orders: closing the story opens the waiting tab, and must not open the
        // rift's a second time.
        EXPECT_EQ(opened, std::vector{type});
        EXPECT_TRUE(user().dicCutSceneDatas.At(std::string(entrance.cutScene)).isCheck);

        screen.Tap(card);
        EXPECT_FALSE(isTold()) << entrance.cardId;
        EXPECT_EQ(opened, (std::vector{type, type}));
        opened.clear();
        window.CloseThis();
        Step();
    }
}

} // namespace
} // namespace varnok

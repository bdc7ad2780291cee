/*
 * Covers the guide chain, the missions and the titles, which all advance on reported actions and
 * are saved to the server. The managers work on the game's player, while the free functions take
 * the player and the chart as arguments. To tell the two apart, several tests keep the first
 * player object, load again so that user() is a different object, and then change the kept one.
 * Both belong to the same account, so another load brings the kept player's saves into user().
 */
#include <ranges>

#include "base/Format.h"
#include "data/rows/GachaTables.h"
#include "rules/draws/ForgeDraws.h"
#include "rules/guide/GuideSteps.h"
#include "rules/missions/Missions.h"
#include "rules/titles/Titles.h"
#include "tests/rules/progress/ProgressTest.h"

namespace varnok {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class GuideTest : public ProgressTest {
protected:
    /// Replaces the chain. Each step pays ten gems.
    static void UseSteps(std::initializer_list<std::tuple<const char*, int, int>> steps) {
        CDataManager::dicGuideMissionTable.Clear();
        // Steps are numbered from 1, which is where a newly loaded player stands in the chain.
        int number = 0;
        for (const auto& [type, object, count] : steps) {
            ++number;
            CDataManager::dicGuideMissionTable.Add(number, {number, "", type, object, count, "Gem", 10, "", number});
        }
    }
    static int Progress() { return user().guideMissionData.activateCount; }
    /// The log of the last save of the wallet.
    std::string WalletLog() const {
        // Searching backwards finds the latest wallet save. The result is used unchecked, so a
        // CoinData request must have been recorded before the call.
        const auto wallet = std::ranges::find(requests | std::views::reverse, "CoinData", &Request::table);
        return wallet->data["log"].AsString();
    }
    /// As the guide's claim button does it.
    static bool Claim() {
        // False means that nothing was paid: the current step is unfinished, or the chain has
        // ended.
        if (!IsGuideStepComplete(user(), CDataManager::dicGuideMissionTable)) {
            return false;
        }
        PayGuideStep(user(), CDataManager::dicGuideMissionTable);
        return true;
    }
};

TEST_F(GuideTest, OnlyTheActionThatTheStepAsksForCounts) {
    UseSteps({{"Force_Training_Force", 101, 10}});
    // None of these three fits the step: the first names another action, the second another
    // object, and in the third 100 does not reach the 101 asked for.
    guide.CheckGuideMission("Buff_Training_Buff", 101, 5);
    guide.CheckGuideMission("Force_Training_Force", 102, 5);
    guide.CheckGuideMissionUpThanId("Force_Training_Force", 100);
    EXPECT_FALSE(Claim());
    EXPECT_THAT(TakeWrites(), IsEmpty());

    // The exact object adds 5. Object 102 adds 1 because it reaches at least 101, and a report
    // that names no object adds 1 as well: 5 + 1 + 1 = 7.
    guide.CheckGuideMission("Force_Training_Force", 101, 5);
    guide.CheckGuideMissionUpThanId("Force_Training_Force", 102);
    guide.CheckGuideMission("Force_Training_Force");
    EXPECT_EQ(Progress(), 7);
    // The last argument makes the count absolute, so 3 replaces the 7 instead of being added to
    // it.
    guide.CheckGuideMission("Force_Training_Force", 101, 3, true);
    EXPECT_EQ(Progress(), 3);
    // Adding the largest int to 3 must stop at the step's 10 and not overflow. The absolute report
    // of 1 that follows may not pull a full step back, and loading again shows that 10 is also
    // what was saved.
    guide.CheckGuideMission("Force_Training_Force", 101, std::numeric_limits<int>::max());
    guide.CheckGuideMission("Force_Training_Force", 101, 1, true);
    ASSERT_TRUE(LoadPlayer());
    EXPECT_EQ(Progress(), 10);
}

TEST_F(GuideTest, ANewStepIsCreditedWithWhatTheGivenPlayerDidBefore) {
    UseSteps({{"Lobby_Profile", 0, 1},
              {"Field_Stage_Clear", 11, 1},
              {"Mind_Training_Mind", 300, 5},
              {"Field_Wanted_Dungeon_Clear", 1, 1},
              {"Field_Stage_Clear", 12, 1}});
    // The rules walk a player of the test's own, set aside before the game loads him anew.
    const std::shared_ptr<UserData> own = userData;
    ASSERT_TRUE(LoadPlayer());
    // With stage 12 open, stage 11 counts as cleared and 12 does not. In the same way wanted stage
    // 2 means that 1 is cleared, and mind level 7 covers the 5 asked for. Steps 2 to 4 are thus
    // already earned, and step 5 is not.
    own->stageData.normalPossibleStage = 12;
    own->stageData.wantedPossibleStage = 2;
    own->dicMindStatDatas.At(300).mindLevel = 7;
    const int64_t gems = own->coinData.gem;
    const GuideChart& steps = CDataManager::dicGuideMissionTable;
    ReportGuideAction(*own, steps, "Lobby_Profile", CGuideMissionManager::kAnyObject, 1, false);
    // Just the first step was reported. Each payment moves on to a step that is credited from the
    // player's state, so the loop pays steps 1 to 4, ten gems each, and stops at step 5 with no
    // progress: 4 * 10 = 40 gems.
    while (IsGuideStepComplete(*own, steps)) {
        PayGuideStep(*own, steps);
    }
    EXPECT_EQ(guide.GetCurrentGuideMissionTable(), &steps.At(1)) << "the game's player has not moved";
    EXPECT_THAT(WalletLog(), testing::HasSubstr("No.4"));
    ASSERT_TRUE(LoadPlayer());
    EXPECT_EQ(user().guideMissionData, (GuideMissionData{5, 0, 0}));
    EXPECT_EQ(user().coinData.gem, gems + 40);
}

TEST_F(GuideTest, AClaimIsLoggedUnderTheNumberOfTheStepClaimedWhateverItsRowSorts) {
    UseSteps({{"Lobby_Profile", 0, 1}, {"Lobby_Profile", 0, 1}});
    // Step 2 now sorts as 40, so a log that used the sorting index would read "No.40" instead of
    // "No.2".
    CDataManager::dicGuideMissionTable.At(2).sortingIndex = 40;
    for (int claimed = 1; claimed <= 2; ++claimed) {
        guide.CheckGuideMission("Lobby_Profile");
        TakeWrites();
        ASSERT_TRUE(Claim());
        const Json log = Json::Parse(WalletLog());
        // The reward and the move to the next step travel in one batch request.
        EXPECT_THAT(TakeWrites(), ElementsAre("DB_UPDATE_BATCH CoinData GuideMissionData"));
        // The space after the number keeps "No.2" from matching a longer number such as "No.20".
        EXPECT_THAT(log["desc"].AsString(), testing::StartsWith(Format("No.{0} ", claimed)));
    }
}

TEST_F(GuideTest, TheWholeChainCanBeWalkedAndThenFallsSilent) {
    std::vector<int> pastWanted;
    CGuideMissionManager::actGuideAdvanced.Set(*this, [&](bool isPastWantedUnlock, bool) {
        if (isPastWantedUnlock) {
            // The guide has already moved on when this runs, so the number noted is that of the
            // step after the claimed one. Hence the + 1 in the expectation below.
            pastWanted.push_back(user().guideMissionData.guideMissionNumber);
        }
    });
    while (const GuideMissionTable* step = guide.GetCurrentGuideMissionTable()) {
        guide.CheckGuideMission(step->mission_Type, step->missionObjectId, step->missionObjectValue);
        // ASSERT leaves the test on a failed claim. With EXPECT the same step would come back
        // without end.
        ASSERT_TRUE(Claim()) << step->sortingIndex;
    }
    EXPECT_THAT(pastWanted, ElementsAre(CDataManager::GetConst("Unlock_Field_WantedStage") + 1));
    TakeWrites();
    // With the chain at its end there is no current step: a report saves nothing, a claim is
    // refused and the object id is -1.
    guide.CheckGuideMission("Field_Stage_Clear");
    EXPECT_FALSE(Claim());
    EXPECT_EQ(guide.GetGuideObjectId(), -1);
    EXPECT_THAT(TakeWrites(), IsEmpty());
}

/// The mission rules on a player of the test's own: the one loaded first, set aside before the game loads him anew.
class MissionTest : public ProgressTest {
protected:
    // The initialiser copies the pointer before the body loads, so own keeps the first player
    // while user() becomes the new one. A constructor cannot use ASSERT_TRUE, which returns from
    // the function.
    MissionTest() : own(userData) { EXPECT_TRUE(LoadPlayer()); }

    int Count(std::string_view key) const { return own->dicMissionDatas.At(key).currentCount; }

    std::shared_ptr<UserData> own;
    const MissionChart& chart = CDataManager::dicMissionTable;
};

TEST_F(MissionTest, ACounterStopsAtItsObjectiveWhileItsTwinGoesOnAndOnlyTheGivenPlayerMoves) {
    // The daily count goes 19, then 20 instead of 24, and stays there. The weekly one takes every
    // report in full: 19 + 5 + 5 = 29.
    AdvanceMission(*own, chart, "Daily_Stage_Clear", 19);
    AdvanceMission(*own, chart, "Daily_Stage_Clear", 5);
    AdvanceMission(*own, chart, "Daily_Stage_Clear", 5);
    EXPECT_EQ(Count("Daily_Stage_Clear"), 20);
    EXPECT_EQ(Count("Weekly_Stage_Clear"), 29);
    EXPECT_EQ(Mission("Daily_Stage_Clear").currentCount, 0) << "the game's player is not the one given";

    TakeWrites();
    AdvanceMission(*own, chart, "Daily_Stage_Clear", 1); // full, but its twin still counts
    // A key that the chart does not hold is ignored, so the single write below comes from the
    // report before it.
    AdvanceMission(*own, chart, "Unheard_Of", 1);
    EXPECT_THAT(TakeWrites(), ElementsAre("DB_UPDATE MissionData"));

    // The manager counts on the game's player, here for the training points that he spends.
    ASSERT_TRUE(LoadPlayer());
    EXPECT_EQ(Mission("Weekly_Stage_Clear").currentCount, 30);
    // Three billion does not fit a 32-bit int. The count has to stop at the objective of 5000
    // rather than wrap around.
    user().coinData.ConsumeCoin("TrainingPoint", 3'000'000'000);
    missions.CheckMission("Daily_TrainingPoint_Spend");
    ASSERT_TRUE(LoadPlayer());
    EXPECT_EQ(Mission("Daily_TrainingPoint_Spend").currentCount, 5000);
}

TEST_F(MissionTest, AFullMissionIsListedFirstAndPaysOnce) {
    const MissionTable& gacha = chart.At("Daily_Equipment_Gacha");
    const int64_t gems = own->coinData.gem;
    AdvanceMission(*own, chart, gacha.missionKeyId, 3);
    EXPECT_EQ(GetMissionState(*own, gacha), MissionState::Claimable);
    // The list holds pointers into the chart, so comparing addresses identifies the row. Loading a
    // player leaves the chart in place, and the reference stays good to the end of the test.
    EXPECT_EQ(ListMissions(*own, chart, "Daily").front(), &gacha);
    EXPECT_TRUE(IsRewardWaiting(*own, chart));
    EXPECT_FALSE(IsRewardWaiting(*own, chart, "Weekly"));
    EXPECT_EQ(GetMissionState(user(), gacha), MissionState::InProgress) << "the game's player has drawn nothing";

    TakeWrites();
    PayMission(*own, chart, gacha);
    EXPECT_THAT(TakeWrites(), ElementsAre("DB_UPDATE_BATCH CoinData MissionData"));
    EXPECT_EQ(GetMissionState(*own, gacha), MissionState::Claimed);
    ASSERT_TRUE(LoadPlayer());
    EXPECT_EQ(GetMissionState(user(), gacha), MissionState::Claimed);
    EXPECT_EQ(user().coinData.gem, gems + 20);
    // Claiming a daily mission is itself counted by another daily mission.
    EXPECT_EQ(Mission("Daily_DailyMission_Clear").currentCount, 1);
    // Once claimed, the mission drops from the front of the list to index 4.
    EXPECT_EQ(ListMissions(user(), chart, "Daily").at(4), &gacha);
}

TEST_F(MissionTest, ADrawCountsTowardTheGoalsOfTheGivenPlayerOnly) {
    own->guideMissionData = {.guideMissionNumber = 13, .activateCount = 0};
    const GuideMissionTable& step = CDataManager::dicGuideMissionTable.At(13);
    // The test relies on what step 13 asks for, so a changed chart stops it here and not in a
    // confusing count below.
    ASSERT_EQ(step.mission_Type, "Smithy_Gacha_Weapon");
    const DrawOrder order{
        .kind = eGachaBoxKind::Common, .row = &CDataManager::dicGachaBoxTable.At("CommonBoxWeapon_10"), .times = 10};
    CountDrawProgress(*own, order);
    EXPECT_EQ(own->guideMissionData.activateCount, 1);
    EXPECT_EQ(Count("Daily_Equipment_Gacha"), 3) << "the draw gives more, but the mission stops at its objective";
    EXPECT_EQ(Mission("Daily_Equipment_Gacha").currentCount, 0) << "the game's player has drawn nothing";
}

using TitleTest = ProgressTest;

TEST_F(TitleTest, AReportOpensEveryTitleThatItReachesWithOneSave) {
    // The cases build on each other, since titles stay open from one to the next. Stage 60 opens
    // two titles the first time and none when repeated. A clear time of 20.5 is too slow and stage
    // 31 is the wrong stage, so 9001 waits for stage 30 in 20. Places 0 and -1 stand for no place
    // and open nothing, while place 7 opens 11001.
    const struct {
        const char* type;
        int id;
        float value;
        std::vector<int> opened;
    } cases[] = {
        {"Stage_Clear", 29, 1, {}},          {"Stage_Clear", 60, 1, {1002, 1003}}, {"Stage_Clear", 60, 1, {}},
        {"Stage_ClearTime", 30, 20.5f, {}},  {"Stage_ClearTime", 31, 1, {}},       {"Stage_ClearTime", 30, 20, {9001}},
        {"Costume_Complete", 0, 4, {7001}},  {"Rank_BattleScore", 0, 0, {}},       {"Rank_BattleScore", 0, -1, {}},
        {"Rank_BattleScore", 0, 7, {11001}}, {"Raid_Complete", 0, 1, {}},
    };
    user().dicVarnokTitleDatas.Add(77, {.varnokTitleId = 77}); // Its chart row is gone.
    // Clears the mark on this title so that it does not turn up among those opened by the first
    // case.
    user().dicVarnokTitleDatas.At(1001).isFirstGain = false;
    for (const auto& [type, id, value, opened] : cases) {
        SCOPED_TRACE(Format("{0} {1} {2}", type, id, value));
        titles.CheckVarnokTitleOpen(type, id, value);
        std::vector<int> marked;
        for (auto& [titleId, title] : user().dicVarnokTitleDatas) {
            // The exchange runs before the test for open, so the mark is cleared on closed titles
            // too. A title can appear in a later case only because opening it sets the mark again.
            if (std::exchange(title.isFirstGain, false) && title.isOpen) {
                marked.push_back(titleId);
            }
        }
        EXPECT_EQ(marked, opened);
        // One report makes one save even when it opens two titles, and none when it opens nothing.
        EXPECT_EQ(TakeWrites().size(), opened.empty() ? 0u : 1u);
    }
}

TEST_F(TitleTest, TheLobbyFindsTheTitlesThatNoFeatureReportsOnThePlayerItIsGiven) {
    titles.CheckEntryLobby();
    EXPECT_THAT(TakeWrites(), IsEmpty());
    // The rule looks at a player of the test's own, set aside before the game loads him anew.
    const std::shared_ptr<UserData> own = userData;
    ASSERT_TRUE(LoadPlayer());
    // Five billion gold exceeds 32 bits, so the comparison with the chart has to be made in a
    // wider type.
    own->coinData.gold = 5'000'000'000;
    own->playerData.level = 20;
    for (const int id : {101, 102, 103, 104}) {
        own->dicForceStatDatas.At(id).forceLevel = 5;
    }
    for (auto& [id, entry] : own->dicItemBooksDatas) {
        // Marks as owned exactly the items whose lowest grade is 3, and clears the rest.
        entry.isGain = ItemData{id}.FindBaseTable()->minGrade == 3;
    }
    OpenUnreportedTitles(*own, CDataManager::dicVarnokTitleTable);
    EXPECT_FALSE(IsTitleOpen(4003)) << "the game's player has not earned it";
    EXPECT_TRUE(HasUnseenTitle(*own));
    ASSERT_TRUE(LoadPlayer());
    for (const int id : {4003, 2001, 5001, 6002}) {
        EXPECT_TRUE(IsTitleOpen(id)) << id;
    }
    // Each of these ids follows one that was opened above, which shows that the rule stops at the
    // title reached.
    for (const int id : {2002, 5002, 6003}) {
        EXPECT_FALSE(IsTitleOpen(id)) << id;
    }
}

} // namespace
} // namespace varnok

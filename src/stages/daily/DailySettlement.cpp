/*
 * Settles a weapon trial that was won or swept. Both ways report the clear and go through Pay,
 * which takes one ticket and hands the lines from RollDailyCoins to ApplyRewards. SettleDailyClear
 * also counts down the series in BattleSelection and may move the style's progress on.
 * SweepDailyStage leaves those two alone, but advances the daily mission and saves the result
 * itself.
 */
#include "stages/daily/DailySettlement.h"

#include "data/CDataManager.h"
#include "platform/InGameLogAnalytics.h"
#include "rules/guide/GuideSteps.h"
#include "rules/missions/Missions.h"
#include "rules/stages/DailyStages.h"
#include "state/BattleSelection.h"
#include "state/LogCategory.h"
#include "state/UserData.h"

namespace varnok {
namespace {

using enum eStageBattleType;

void ReportClear(UserData& user, const DailyStageTable& row) {
    ReportGuideAction(user, "Lobby_Field");
    ReportGuideAction(user, "Field_Daily_Dungeon_Clear", row.stage_TableId);
}

StagePayout Pay(UserData& user, const DailyStageTable& row, RewardRates rates) {
    user.coinData.ConsumeCoin(DailyStages::kTicket, 1);
    StagePayout payout;
    ApplyRewards(user, RollDailyCoins(row, rates), payout);
    return payout;
}

} // namespace

// A reward of 0 in the table leaves no line, so the result can have fewer than three.
std::vector<RewardLine> RollDailyCoins(const DailyStageTable& row, RewardRates rates) {
    std::vector<RewardLine> lines;
    if (row.rewardTrainingPoint != 0) {
        lines.push_back(RatedLine("TrainingPoint", row.rewardTrainingPoint, rates.trainingPoint));
    }
    if (row.rewardGoldMin != 0) {
        lines.push_back(RatedLine("Gold", RollGold(row), rates.gold));
    }
    if (row.rewardWeaponPointValue != 0) {
        // Goes in at its table value: the rates apply to training points and gold only.
        lines.push_back({row.rewardWeaponPointType + "Point", row.rewardWeaponPointValue});
    }
    return lines;
}

StagePayout SettleDailyClear(UserData& user, int stageId, RewardRates rates) {
    const DailyStageTable& row = CDataManager::dicDailyStageTable.At(stageId);
    ReportClear(user, row);
    --BattleSelection::Instance().dailyStageBattleCount;
    // The first clear of a chapter's last stage takes its style one past it, and that is where it stays.
    const int reached = user.stageData.GetCurrentWeaponStage(row.chapterAttribute);
    // Only clearing the stage that progress stands on moves it: with `reached` at 7, clearing 5
    // again changes nothing, and clearing 7 moves on.
    if (DailyStages::LastStageOf(row) >= reached && reached == stageId) {
        user.stageData.UpdateWeaponStage(row.chapterAttribute);
    }
    StagePayout payout = Pay(user, row, rates);
    InGameLogAnalytics::Analytics::SendStageClear(DailyWeaponStage, stageId, row.chapterAttribute);
    return payout;
}

StagePayout SweepDailyStage(UserData& user, int stageId, RewardRates rates) {
    // Lives until the function returns, so it spans the mission, the ticket, the rewards and the
    // save below.
    SaveTogether together(user);
    const DailyStageTable& row = CDataManager::dicDailyStageTable.At(stageId);
    BattleSelection& selection = BattleSelection::Instance();
    selection.currentStage = stageId;
    selection.stageBattleType = DailyWeaponStage;
    ReportClear(user, row);
    AdvanceMission(user, "Daily_DailyStage_Start");
    InGameLogAnalytics::Analytics::SendStageClear(DailyWeaponStage, stageId, row.chapterAttribute);

    StagePayout payout = Pay(user, row, rates);
    SaveStageResult(user, eLogCategory::StageFastClearReward, GetClearStageName(DailyWeaponStage, stageId), {},
                    {"PlayerData", "StageData"});
    return payout;
}

} // namespace varnok

/*
 * Settles a won or swept road stage and returns the payout to show. A win reports to guide and
 * titles, opens the next stage, counts the clear, records the time and then pays. A sweep shares
 * the counting and the rolls, but opens no stage and records no time; it adds the experience and
 * saves the result itself.
 */
#include "stages/normal/RoadSettlement.h"

#include "data/CDataManager.h"
#include "platform/CCorvexManager.h"
#include "platform/InGameLogAnalytics.h"
#include "rules/CGameUtils.h"
#include "rules/guide/GuideSteps.h"
#include "rules/missions/Missions.h"
#include "rules/stages/RoadRewards.h"
#include "rules/titles/Titles.h"
#include "state/UserData.h"

namespace varnok {
namespace {

// The guide hears only of the normal road; a hard clear counts for the titles alone.
void ReportToGuideAndTitles(UserData& user, const Road& road, int stageId, float seconds) {
    if (road.IsHard()) {
        OpenReachedTitles(user, "HardStage_ClearTime", stageId, seconds);
        return;
    }
    ReportGuideAction(user, "Lobby_Field");
    ReportGuideAction(user, "Field_Stage_Clear", stageId);
    OpenReachedTitles(user, "Stage_Clear", stageId);
    OpenReachedTitles(user, "Stage_ClearTime", stageId, seconds);
}

/// The normal road leads to the hard one, and that to the rift.
void Advance(UserData& user, const Road& road, int stageId) {
    // Read before OpenStageAfter moves the progress on, so that the two states can be compared.
    const int before = road.kind().PossibleStage(user);
    if (!road.OpenStageAfter(user, stageId)) {
        return;
    }
    // On the normal road this is the first stage after chapter 1: if the chapter ends at stage 20,
    // the milestone is 21.
    const int milestone = road.IsHard() ? CDataManager::GetConst(ContentsUnlockKey::Unlock_Field_RiftStage)
                                        : road.ChapterRows(1).back()->stage_TableId + 1;
    // Holds only for the clear that crosses the milestone. With milestone 21, going from 20 to 21
    // sends the event; a player who was already at 21 or beyond sends none.
    if (before < milestone && road.IsOpen(user, milestone)) {
        using Event = CCorvexManager::AnalyticsEvent;
        CCorvexManager::SendAnalyticsEvent(road.IsHard() ? Event::Stage_3_Unlock_RiftStage
                                                         : Event::Stage_2_Unlock_HardStage);
    }
}

void CountClear(UserData& user, const Road& road, const StageTable& row) {
    road.SpendBossRepeat(user, row.stage_TableId);
    InGameLogAnalytics::Analytics::SendStageClear(road.type(), row.stage_TableId);
    AdvanceMission(user, IsBossStage(row) ? "Daily_Stage_BossClear" : "Daily_Stage_Clear");
}

} // namespace

StagePayout SettleRoadClear(UserData& user, const Road& road, int stageId, float clearTotalSeconds, RewardRates rates) {
    const StageTable& row = road.Row(stageId);
    ReportToGuideAndTitles(user, road, stageId, clearTotalSeconds);
    Advance(user, road, stageId);
    CountClear(user, road, row); // Before the first clear is recorded, so that it uses no repeat.
    // Tells the coin roll below whether this was the first clear, so the time has to be recorded
    // before paying.
    const bool isFirstClear = road.RecordClearTime(user, stageId, clearTotalSeconds);

    StagePayout payout;
    if (const std::optional<RewardLine> experience = FindExperienceLine(user, row)) {
        payout.lines.push_back(*experience);
    }
    ApplyRewards(user, RollRoadCoins(user, road, row, rates, isFirstClear), payout);
    const int count = RollRoadDropCount(row);
    // The drops are granted all together or not at all. If the bag refuses the count, the payout
    // carries the notice and no box id is taken, while the coins are still paid.
    payout.bagFullNotice = FindBagSpaceRefusal(user, count);
    if (!payout.bagFullNotice) {
        GrantDrops(user, TakeDropBoxId(user, row), count, payout);
    }
    return payout;
}

StagePayout SweepBossStage(UserData& user, const Road& road, int stageId, RewardRates rates) {
    // A named object, so it lasts to the end of the function and spans all the changes below; an
    // unnamed one would be gone after this line.
    SaveTogether together(user);
    const StageTable& row = road.Row(stageId);
    if (!road.IsHard()) {
        OpenReachedTitles(user, "Stage_Clear", stageId);
    }
    CountClear(user, road, row);

    StagePayout payout;
    if (const std::optional<RewardLine> experience = FindExperienceLine(user, row)) {
        payout.lines.push_back(*experience);
        // No battle was fought that could have given the experience, so it is added here.
        user.playerData.AddExp(experience->Total());
    }
    // The false rules out a first-clear roll, as a sweep needs an earlier clear.
    ApplyRewards(user, RollRoadCoins(user, road, row, rates, false), payout);
    // The bag isn't checked here; the tab does that before it opens the sweep popup.
    GrantDrops(user, TakeDropBoxId(user, row), RollRoadDropCount(row), payout);
    SaveStageResult(user, eLogCategory::StageFastClearReward, GetClearStageName(road.type(), stageId),
                    payout.liDropItemDatas, {"PlayerData", "StageData", "ContentsLimitData"});
    return payout;
}

} // namespace varnok

/*
 * Applies a won or swept rift floor to the player's data. Both paths report the clear to
 * analytics, missions and titles, then share one helper that takes the ticket and grants the
 * rewards. A battle win also counts down its series of repeats and moves the progress on, while a
 * sweep writes the selection itself and saves before it returns.
 */
#include "stages/rift/RiftSettlement.h"

#include "platform/InGameLogAnalytics.h"
#include "rules/missions/Missions.h"
#include "rules/stages/StageKinds.h"
#include "rules/titles/Titles.h"
#include "state/BattleSelection.h"
#include "state/UserData.h"

namespace varnok {
namespace {

void ReportClear(UserData& user, const Rift& rift, int stageId) {
    InGameLogAnalytics::Analytics::SendStageClear(rift.type, stageId);
    if (!rift.clearMission.empty()) {
        AdvanceMission(user, rift.clearMission);
    }
    if (!rift.clearTitle.empty()) {
        OpenReachedTitles(user, rift.clearTitle, stageId);
    }
}

/// The ticket, the coins and the drops, and then a charge of the gauge. `isSweep` adds the experience, which a battle
/// has already given.
StagePayout Pay(UserData& user, const Rift& rift, int stageId, RewardRates rates, bool isSweep) {
    const StageKind& kind = Rifts::KindOf(rift);
    const StageTable& row = Rifts::Row(rift, stageId);
    StagePayout payout;
    // ConsumeCoin subtracts without looking at the balance, so callers must have made sure that a
    // ticket is held.
    user.coinData.ConsumeCoin(kind.ticket, 1);
    for (const RewardLine& line : Rifts::RollCoins(user, rift, row, rates)) {
        if (line.coinType != RewardLine::kExperience) {
            ApplyRewards(user, std::span(&line, 1), payout);
            continue;
        }
        // Listed for both paths, so a battle's payout names its experience too without adding it
        // twice.
        payout.lines.push_back(line);
        if (isSweep) {
            user.playerData.AddExp(line.Total());
        }
    }
    const int dropBoxId = rift.usesTutorialBox && !isSweep ? TakeDropBoxId(user, row) : row.dropBoxId;
    GrantDrops(user, dropBoxId, RollDropCount(row), payout);
    if (kind.keepsCharge) {
        ++user.gachaRewardUserData.riftHardStageChargingCount;
    }
    return payout;
}

} // namespace

StagePayout SettleRiftClear(UserData& user, const Rift& rift, int stageId, RewardRates rates) {
    const StageKind& kind = Rifts::KindOf(rift);
    // The kind holds a pointer to its own counter, so each kind of rift counts down separately.
    --(BattleSelection::Instance().*kind.repeatCount);
    ReportClear(user, rift, stageId);
    int& possible = user.stageData.*kind.progress;
    // Progress only rises: at 5, clearing floor 5 gives 6, and clearing floor 3 changes nothing.
    // Clearing the last floor stores one more than the floor count.
    if (possible < stageId + 1 && stageId <= Rifts::StageCount(rift)) {
        possible = stageId + 1;
    }
    return Pay(user, rift, stageId, rates, false);
}

StagePayout SweepRift(UserData& user, const Rift& rift, int stageId, RewardRates rates) {
    SaveTogether together(user);
    BattleSelection& selection = BattleSelection::Instance();
    selection.currentStage = stageId;
    selection.stageBattleType = rift.type;
    ReportClear(user, rift, stageId);
    StagePayout payout = Pay(user, rift, stageId, rates, true);
    SaveStageResult(user, eLogCategory::StageFastClearReward, GetClearStageName(rift.type, stageId),
                    payout.liDropItemDatas, {"PlayerData", "StageData"});
    // Pay raises the charge only for these kinds, so only they have a changed gauge to save.
    if (Rifts::KindOf(rift).keepsCharge) {
        user.SetGachaRewardData(true);
    }
    return payout;
}

} // namespace varnok

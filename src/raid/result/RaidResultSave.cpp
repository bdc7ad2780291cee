/*
 * Turns the end of an attempt into saved data: it checks for the weekly reset, settles, then hands
 * the changed parts of the user to their setters and a new best to the ranking.
 */
#include "raid/result/RaidResultSave.h"

#include "data/CDataManager.h"
#include "rules/raid/RaidScore.h"
#include "rules/ranking/CRankManager.h"
#include "rules/titles/Titles.h"
#include "state/LogCategory.h"
#include "state/UserData.h"

namespace varnok {

void CheckRankRaidStage(const RaidSettlement& settlement) {
    if (settlement.isNewBest) {
        CRankManager::Instance().UpdateRealTimeRank(eRankType::Rank_RaidStage, GetRaidRankUpload(settlement.score));
    }
}

std::optional<RaidSettlement> SaveRaidResult(UserData& user, int currentStage, const RaidOutcome& outcome,
                                             const CharacterStatus& leader, bool isInResetWindow) {
    SaveTogether together(user);
    // This must come before the settlement, which changes the user; an empty result tells the
    // caller that nothing was settled.
    if (IsRaidResultDiscarded(user, currentStage, isInResetWindow)) {
        return std::nullopt;
    }
    RaidSettlement settlement = SettleRaid(user, currentStage, outcome, leader);
    if (outcome.isClear) {
        user.SetPlayerData(true);
        user.SetStageData(true);
    } else {
        // Only a loss checks the titles here, with the count of used tickets as it stands after
        // the settlement.
        OpenReachedTitles(user, "Raid_Count", user.raidData.raidStageTicketUsedCount);
    }
    CheckRankRaidStage(settlement);
    user.SetCoinData(true, LogCategory::Log(eLogCategory::StageRaidClear, eLogCategory::StageRaidClearReward),
                     GetClearStageName(eStageBattleType::RaidStage, currentStage));
    user.SetRaidData(true);
    return settlement;
}

} // namespace varnok

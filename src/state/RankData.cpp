/*
 * Maps a leaderboard to the player's own entry, returned by reference so that callers can change
 * it in place.
 */
#include "state/RankData.h"

namespace varnok {

UserRankData& RankData::Of(eRankType board) {
    switch (board) {
    case eRankType::Rank_RaidStage:
        return rankRaidStage;
    case eRankType::Rank_BattleScore:
        return rankBattleScore;
    case eRankType::Rank_RiftStage:
        return rankRiftStage;
    case eRankType::Rank_RiftHardStage:
        // This board shares the final return, so every path yields an entry.
        break;
    }
    return rankRiftHardStage;
}

} // namespace varnok

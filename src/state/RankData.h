#pragma once

#include <string>

#include "base/EnumNames.h"

namespace varnok {

/// The leaderboards. A member's name is also the name of its table on the server.
enum class eRankType { Rank_RaidStage, Rank_BattleScore, Rank_RiftStage, Rank_RiftHardStage };
VARNOK_ENUM_NAMES(eRankType, Rank_RaidStage, Rank_BattleScore, Rank_RiftStage, Rank_RiftHardStage)

/// One entry of a leaderboard.
struct UserRankData {
    bool operator==(const UserRankData&) const = default;

    std::string nickName;
    double score = 0;
    int rank = 0; ///< From 1. It is 0 until the server has answered, and -1 for a player who is not on the board.
};

/// The player's own entry on each board, as the server last told it.
struct RankData {
    /// The score of a player who is not on the board. That of a rift reads as floor 1 with no second left.
    static constexpr int EmptyScore(eRankType board) {
        return board == eRankType::Rank_RiftStage || board == eRankType::Rank_RiftHardStage ? 1000 : 0;
    }

    UserRankData& Of(eRankType board);
    const UserRankData& Of(eRankType board) const { return const_cast<RankData*>(this)->Of(board); }

    UserRankData rankRiftStage;
    UserRankData rankBattleScore;
    UserRankData rankRaidStage;
    UserRankData rankRiftHardStage;
};

} // namespace varnok

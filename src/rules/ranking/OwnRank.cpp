/*
 * Stores the server's entry for a board in the user's rank data and, for the battle-score board
 * alone, passes the rank on to open titles.
 */
#include "rules/ranking/OwnRank.h"

#include "data/CDataManager.h"
#include "rules/titles/Titles.h"
#include "state/UserData.h"

namespace varnok {

void KeepOwnRank(UserData& user, eRankType board, const UserRankData& entry) {
    user.rankData.Of(board) = entry;
    if (board == eRankType::Rank_BattleScore) {
        OpenReachedTitles(user, CDataManager::dicVarnokTitleTable, "Rank_BattleScore", 0,
                          static_cast<float>(entry.rank), false);
    }
}

} // namespace varnok

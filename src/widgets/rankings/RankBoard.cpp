/*
 * Fills a leaderboard in two steps. A request hides the old lines, stores the user and the board,
 * and asks the rank manager for the entries; its callback then shows a line for each entry, up to
 * a fixed maximum, and the player's own line below. Line widgets are kept for the next board, so
 * surplus ones are hidden rather than destroyed.
 */
#include "widgets/rankings/RankBoard.h"

#include "data/CDataManager.h"
#include "rules/ranking/CRankManager.h"
#include "rules/ranking/RankLines.h"
#include "state/UserData.h"

namespace varnok {

void RankBoard::UpdateRankPopup(const UserData& user, eRankType board) {
    // Only the address is kept, and SetMyRank reads through it when the entries arrive, so the
    // user data must still exist then.
    userData = &user;
    rankType = board;
    for (UserRankView* line : userRankViews) {
        line->SetActive(false);
    }
    CRankManager::Instance().LoadRealTimeRankRange(
        board, WhileAlive([this](const std::vector<UserRankData>& entries) { SetRankList(entries); }));
}

void RankBoard::SetRankList(const std::vector<UserRankData>& entries) {
    // Lines are made as a board first needs them, up to the most that a board lists.
    const size_t needed = std::min(entries.size(), static_cast<size_t>(CRankManager::RANK_MAX_COUNT));
    while (userRankViews.size() < needed) {
        userRankViews.push_back(&Spawn<UserRankView>(rankList.Content()));
    }
    for (size_t index = 0; index < userRankViews.size(); ++index) {
        const bool isListed = index < entries.size();
        userRankViews[index]->SetActive(isListed);
        if (isListed) {
            userRankViews[index]->SetUserRankView(entries[index], rankType);
        }
    }
    rankList.SetScrollOffset(0);
    emptyText.SetActive(entries.empty());
    emptyText.SetText(CDataManager::GetStrExTableLocale(RankLines::EmptyBoardText(rankType)));
    SetMyRank();
}

void RankBoard::SetMyRank() {
    const UserRankData& own = userData->rankData.Of(rankType);
    if (RankLines::IsEmpty(rankType, own)) {
        myRankView->SetNoneData();
    } else {
        myRankView->SetUserRankView(own, rankType);
    }
    myRankView->SetActive(true);
}

} // namespace varnok

#pragma once

#include "engine/view/Widget.h"
#include "state/RankData.h"
#include "widgets/rankings/UserRankView.h"

namespace varnok {

class UserData;

/// The top of a leaderboard and, below it, the player's own line. Both ranking screens show one.
class RankBoard : public Widget {
public:
    using Widget::Widget;

    /// Hides the lines, loads the board and fills them.
    void UpdateRankPopup(const UserData& user, eRankType board);

private:
    void SetRankList(const std::vector<UserRankData>& entries);
    void SetMyRank();

    List rankList{this, "rankList"};
    Label emptyText{this, "emptyText"};
    Child<UserRankView> myRankView{this, "myRankView"};

    const UserData* userData = nullptr;
    eRankType rankType = eRankType::Rank_RaidStage;
    std::vector<UserRankView*> userRankViews;
};

} // namespace varnok

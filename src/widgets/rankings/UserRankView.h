#pragma once

#include "engine/view/Widget.h"
#include "state/RankData.h"

namespace varnok {

/// One line of a leaderboard: the place with its medal, the name, and the record read back from the score.
class UserRankView : public Widget {
public:
    using Widget::Widget;

    void SetUserRankView(const UserRankData& entry, eRankType board);
    /// The player himself, when he is not on the board.
    void SetNoneData();
    std::string GetRankScore() const;

private:
    Picture rankBgImage{this, "rankBgImage"};
    Label rankNumberText{this, "rankNumberText"};
    Label nickNameText{this, "nickNameText"};
    Label scoreText{this, "scoreText"};

    eRankType rankType = eRankType::Rank_RaidStage;
    UserRankData userRankData;
};

} // namespace varnok

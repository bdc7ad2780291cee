#pragma once

#include "core/popups/CPopupBase.h"
#include "widgets/rankings/RankBoard.h"

namespace varnok {

class UserData;

/// The lobby's rankings: a tab for each of the four boards. Opening it sends the player's battle score first.
class RankPopup : public CPopupBase {
public:
    using CPopupBase::CPopupBase;

    void SetRankPopup(UserData& user, eRankType board);
    /// `index` is the board's number.
    void OnClickRanCategory(int index);

private:
    void UpdateMyRank();
    void UpdateRankPopup();

    Child<RankBoard> rankBoard{this, "rankBoard"};
    std::vector<Button> rankCategoryImages = BindAll<Button>(this, "rankCategory");

    UserData* userData = nullptr;
    eRankType rankType = eRankType::Rank_RaidStage;
};

} // namespace varnok

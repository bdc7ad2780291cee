#pragma once

#include "engine/view/Widget.h"
#include "widgets/rankings/RankBoard.h"
#include "widgets/rankings/RankRewardView.h"

namespace varnok {

class UserData;
struct RankRewardData;

/// A board's standings and, on a second tab, what its places win. The raid tab holds one for the raid's board.
class RankRewardPopup : public Widget {
public:
    using Widget::Widget;

    static constexpr int kListTab = 0;
    static constexpr int kRewardTab = 1;

    /// Opens on the standings.
    void SetRankPopup(const UserData& user, eRankType board);
    void OnClickRankCategory(int index);

private:
    void UpdateButtons();
    void SetRankRewardView(const std::vector<RankRewardData>& tiers);

    Child<RankBoard> rankBoard{this, "rankBoard"};
    Node rankRewardPopupRoot{this, "rankRewardPopupRoot"};
    List rankRewardList{this, "rankRewardList"};
    Child<RankRewardView> allRewardView{this, "allRewardView"};
    std::vector<Button> buttonCategoryImages = BindAll<Button>(this, "rankRewardCategory");

    const UserData* userData = nullptr;
    eRankType rankType = eRankType::Rank_RaidStage;
    int buttonType = kListTab;
    std::vector<RankRewardView*> rankRewardViews;
};

} // namespace varnok

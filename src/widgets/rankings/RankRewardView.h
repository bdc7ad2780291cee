#pragma once

#include "engine/view/Widget.h"
#include "rules/ranking/CRankManager.h"

namespace varnok {

/// What one range of places wins, and the title that comes with it.
class RankRewardView : public Widget {
public:
    using Widget::Widget;

    void SetRankRewardView(const RankRewardData& tier);

private:
    void SetRewards(const RankRewardData& tier);

    Picture rankBgImage{this, "rankBgImage"};
    Label rankNumberText{this, "rankNumberText"};
    Node varnokTitleRoot{this, "varnokTitleRoot"};
    Picture varnokTitleImage{this, "varnokTitleImage"};
    std::vector<Node> rewardRoots = BindAll<Node>(this, "rewardRoot");
    std::vector<Picture> rewardTypes = BindAll<Picture>(this, "rewardType");
    std::vector<Label> rewardValues = BindAll<Label>(this, "rewardValue");

    RankRewardData rankRewardData;
};

} // namespace varnok

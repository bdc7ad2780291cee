#pragma once

#include "engine/view/Widget.h"
#include "rules/stages/Road.h"

namespace varnok {

/// The selected stage in the tab: its scenery, its leader, the player's best time and what it pays.
class StagePreview : public Widget {
public:
    using Widget::Widget;

    void SetStagePreview(const Road& road, const StageTable& row);

private:
    void DrawCoins(const Road& road, const StageTable& row);
    void DrawEventCoin(const StageTable& row);

    Picture mapImage{this, "mapImage"};
    Picture leaderImage{this, "leaderImage"};
    Picture attributeImage{this, "attributeImage"};
    Label stageNameText{this, "stageNameText"};
    Label bossNameText{this, "bossNameText"};
    Label clearTimeText{this, "clearTimeText"};
    Label trainingPointReward{this, "trainingPointReward"};
    Label goldReward{this, "goldReward"};
    Label gemReward{this, "gemReward"};
    Label demonSoulReward{this, "demonSoulReward"};
    Label eventCoinReward{this, "eventCoinReward"};
    Node rewardItemRoot{this, "rewardItemRoot"};
    std::vector<Node> rewardItemGrades = BindAll<Node>(this, "rewardItemGrade");
};

} // namespace varnok

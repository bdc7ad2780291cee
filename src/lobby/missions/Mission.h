#pragma once

#include "engine/view/Widget.h"

namespace varnok {

struct MissionTable;

/// One mission in the list: its text, its counter and its reward.
class Mission : public Widget {
public:
    using Widget::Widget;

    /// `onClaimed` refreshes the list.
    void SetMission(const MissionTable& mission, Action onClaimed);
    void UpdateMissionState();
    void OnClickReceive();

private:
    Label missionTitleText{this, "missionTitleText"};
    Bar missionProgressImage{this, "missionProgressImage"};
    Label missionCountText{this, "missionProgressImage"};
    Picture rewardTypeImage{this, "rewardTypeImage"};
    Label rewardValueText{this, "rewardValueText"};
    Node continueObj{this, "continueObj"};
    Node completeObj{this, "completeObj"};
    Button receiveButtonObj{this, "receiveButton", [this] { OnClickReceive(); }};

    const MissionTable* missionTable = nullptr;
    Action actUpdateMissionList;
};

} // namespace varnok

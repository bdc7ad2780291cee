/*
 * Declares a mission row that is filled from outside and reports a claim through the callback it
 * was given.
 */
#pragma once

#include "engine/view/Widget.h"

namespace varnok {

struct VarnokMissionTable;

/// One link of the progress missions: done, current with its go-to and claim, or still locked.
class VarnokMissionInfo : public Widget {
public:
    using Widget::Widget;

    void SetVarnokMissionInfo(const VarnokMissionTable& mission, bool isComplete, bool isCurrentMission,
                              Action actRefreshUi);

private:
    void OnClickDirectMoveContents();
    void OnClickReceiveReward();
    void ShowReward();

    Label missionTitleText{this, "missionTitleText"};
    Picture missionImage{this, "missionImage"};
    Label missionDescText{this, "missionDescText"};
    Picture rewardBgImage{this, "rewardBgImage"};
    Picture rewardMainImage{this, "rewardMainImage"};
    Label rewardNameText{this, "rewardNameText"};
    Node lockRoot{this, "lockRoot"};
    Node completeRoot{this, "completeRoot"};
    Button directMoveContentsButton{this, "directMoveContentsButton", [this] { OnClickDirectMoveContents(); }};
    Button rewardReceiveButton{this, "rewardReceiveButton", [this] { OnClickReceiveReward(); }};

    // Not owned, and null until the row is filled; both the reward display and the go-to handler
    // dereference it unchecked, so filling comes first.
    const VarnokMissionTable* varnokMissionTable = nullptr;
    Action actRefreshUi;
    // Worked out when the row is filled, not at the tap, so progress made since then counts only
    // after a refill.
    bool isPossibleReceive = false;
};

} // namespace varnok

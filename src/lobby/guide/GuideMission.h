#pragma once

#include "engine/view/Widget.h"
#include "widgets/GuideFingers.h"

namespace varnok {

struct GuideMissionTable;

/// The guide's card: the current step with its progress and reward, the claim and the go-to. A medal folds it away.
class GuideMission : public Widget {
public:
    using Widget::Widget;

    /// The constant that names the step at which the guide stops leading the player by the hand.
    static constexpr std::string_view kCloseStepKey = "Close_Step_Ui_GuideMission";

    /// Takes up the current step, or hides the card once the chain is finished. `isInit` is for the lobby's start.
    void SetGuideMission(bool isInit);
    void UpdateGuideMission(bool isInit);

    void OnClickOpenToggle();
    void OnClickComplete();
    void OnClickGuideDirectMove();

private:
    void SetGuideMissionInfo();
    void SetGuideFingers();

    Node clickGuideRoot{this, "clickGuideRoot"};
    Child<GuideFingers> guideFingers{this, "guideFingers"};
    Picture smallGuideBgImage{this, "smallGuideBgImage"};
    Picture smallGuideMainImage{this, "smallGuideMainImage"};
    Picture clickGuideBgImage{this, "clickGuideBgImage"};
    Picture rewardBgImage{this, "rewardBgImage"};
    Picture rewardTypeImage{this, "rewardTypeImage"};
    Label rewardValueText{this, "rewardValueText"};
    Label guideNumberText{this, "guideNumberText"};
    Label guideText{this, "guideText"};
    Label guideCountText{this, "guideCountText"};
    Bar guideCountBar{this, "guideCountText"};
    Node claimMark{this, "claimMark"};
    Button openToggle{this, "openToggle", [this] { OnClickOpenToggle(); }};
    Button completeButton{this, "completeButton", [this] { OnClickComplete(); }};
    Button guideDirectPopupMove{this, "guideDirectPopupMove", [this] { OnClickGuideDirectMove(); }};

    const GuideMissionTable* guideMissionTable = nullptr;
    bool isPossibleClick = false;
    bool isOpentState = true;
};

} // namespace varnok

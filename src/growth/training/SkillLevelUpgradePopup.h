#pragma once

#include <optional>

#include "core/popups/CPopupBase.h"
#include "growth/training/SkillIcon.h"

namespace varnok {

/// A running upgrade: its countdown, and the gems or the video that shorten it. It closes when the time is up, and
/// leaves the completion to the lobby.
class SkillLevelUpgradePopup : public CPopupBase {
public:
    using CPopupBase::CPopupBase;

    void OnClickImmediateComplete();
    virtual void OnClickRewardAdsForceConsumeTime();

protected:
    void SetSkill(const TrainableSkill& running);
    void OnFrame() override;

private:
    void UpdateForceUpgradeTime();
    void CheckRewardAdsCoolDownTime();
    /// Whether there is time to skip and the wallet can pay for it. If not, the popup closes.
    bool CheckConsumeGem();
    void FinishWithGems();

    Child<SkillIcon> skillIcon{this, "skillIcon"};
    Label nameText{this, "nameText"};
    Label levelText{this, "levelText"};
    Bar upgradeBar{this, "upgradeBar"};
    Label upgradeTimeText{this, "upgradeTimeText"};
    Button gemButton{this, "gemButton", [this] { OnClickImmediateComplete(); }};
    Button videoButton{this, "videoButton", [this] { OnClickRewardAdsForceConsumeTime(); }};
    Node rewardAdsRemainTimeRoot{this, "rewardAdsRemainTimeRoot"};
    Label rewardAdsRemainTimeText{this, "rewardAdsRemainTimeText"};

    std::optional<TrainableSkill> skill;
    bool isCountingDown = false;
    bool isVideoResting = false;
};

} // namespace varnok

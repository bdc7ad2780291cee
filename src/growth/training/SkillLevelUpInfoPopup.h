#pragma once

#include "core/popups/CPopupBase.h"
#include "growth/training/SkillIcon.h"
#include "growth/training/UpgradePrice.h"

namespace varnok {

/// Offers a timed upgrade with its price and duration, or announces the level that one has reached.
class SkillLevelUpInfoPopup : public CPopupBase {
public:
    using CPopupBase::CPopupBase;

    void OnClickLevelUpgrade();

protected:
    void SetSkill(const TrainableSkill& skill, bool isCompletePopup, Action onLevelUpgrade);

private:
    Child<SkillIcon> skillIcon{this, "skillIcon"};
    Label nameText{this, "nameText"};
    Label levelText{this, "levelText"};
    Child<UpgradePrice> upgradePrice{this, "upgradePrice"};
    Label upgradeTimeText{this, "upgradeTimeText"};
    Button trainingButton{this, "trainingButton", [this] { OnClickLevelUpgrade(); }};
    Button okButton{this, "okButton", [this] { OnClickClose(); }};

    eSound upgradeSound = eSound::None;
    Action actLevelUpgrade;
};

} // namespace varnok

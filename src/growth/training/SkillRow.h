#pragma once

#include <optional>

#include "growth/training/SkillIcon.h"
#include "growth/training/StepButtons.h"
#include "growth/training/UpgradePrice.h"

namespace varnok {

/// One force or buff in a training list.
class SkillRow : public Widget {
public:
    using Widget::Widget;

    /// `onStepsBought` runs after every purchase.
    void SetSkill(const TrainableSkill& shown, Action onStepsBought);
    const TrainableSkill& Skill() const { return skill.value(); }

    /// Greys the buttons that the wallet or the guide refuses.
    void UpdateBasicStepUpState();
    bool IsPossibleTrainingForGuide() const;

    void OnClickStepUpgrade(int mulValue);
    void OnClickLevelUpgrade();

protected:
    virtual void OnUpgradeStarted() {}

private:
    void Draw();
    void StartLevelUpgrade();

    Child<SkillIcon> skillIcon{this, "skillIcon"};
    Label nameText{this, "nameText"};
    Label levelText{this, "levelText"};
    Label attackText{this, "attackText"};
    Bar stepBar{this, "stepBar"};
    Label stepText{this, "stepBar"};
    Child<StepButtons> stepButtons{this, "stepButtons"};
    Child<UpgradePrice> upgradePrice{this, "upgradePrice"};
    Button upgradeButton{this, "upgradeButton", [this] { OnClickLevelUpgrade(); }};
    Label lockText{this, "lockText"};
    Node maxRoot{this, "maxRoot"};

    std::optional<TrainableSkill> skill;
    Action actStepsBought;
};

} // namespace varnok

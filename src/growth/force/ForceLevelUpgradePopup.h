#pragma once

#include "growth/training/SkillLevelUpgradePopup.h"

namespace varnok {

/// The running upgrade of a force.
class ForceLevelUpgradePopup : public SkillLevelUpgradePopup {
public:
    using SkillLevelUpgradePopup::SkillLevelUpgradePopup;

    void SetForceLevelUpgradePopup(ForceStatData& forceStatData) { SetSkill(TrainableSkill(forceStatData)); }
};

} // namespace varnok

#pragma once

#include "growth/training/SkillLevelUpInfoPopup.h"

namespace varnok {

/// The offer or the result of a force's upgrade, with the passive that the new level opens.
class ForceLevelUpInfoPopup : public SkillLevelUpInfoPopup {
public:
    using SkillLevelUpInfoPopup::SkillLevelUpInfoPopup;

    void SetForceLevelUpInfoPopup(ForceStatData& forceStatData, bool isCompletePopup, Action onLevelUpgrade = {});

private:
    Label passiveLevelText{this, "passiveLevelText"};
    Label passiveOpenedText{this, "passiveOpenedText"};
};

} // namespace varnok

#pragma once

#include "growth/training/SkillLevelUpInfoPopup.h"

namespace varnok {

/// The offer or the result of a buff's upgrade.
class BuffLevelUpInfoPopup : public SkillLevelUpInfoPopup {
public:
    using SkillLevelUpInfoPopup::SkillLevelUpInfoPopup;

    void SetBuffLevelUpInfoPopup(BuffStatData& buffStatData, bool isCompletePopup, Action onLevelUpgrade = {}) {
        SetSkill(TrainableSkill(buffStatData), isCompletePopup, std::move(onLevelUpgrade));
    }
};

} // namespace varnok

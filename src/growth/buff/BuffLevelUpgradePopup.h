/*
 * Shows a buff's running upgrade through the shared skill screen, which receives the buff wrapped
 * as a TrainableSkill; the click override plays its touch sound before the base class acts.
 */
#pragma once

#include "core/CSoundManager.h"
#include "growth/training/SkillLevelUpgradePopup.h"

namespace varnok {

/// The running upgrade of a buff.
class BuffLevelUpgradePopup : public SkillLevelUpgradePopup {
public:
    using SkillLevelUpgradePopup::SkillLevelUpgradePopup;

    void SetBuffLevelUpgradePopup(BuffStatData& buffStatData) { SetSkill(TrainableSkill(buffStatData)); }

    void OnClickRewardAdsForceConsumeTime() override {
        PlaySound(eSound::Common_Normal_Touch);
        SkillLevelUpgradePopup::OnClickRewardAdsForceConsumeTime();
    }
};

} // namespace varnok

/*
 * Shows one popup in two roles, offer or announcement, chosen by isCompletePopup; the caller
 * supplies what accepting the offer does.
 */
#include "growth/training/SkillLevelUpInfoPopup.h"

#include "core/CSoundManager.h"
#include "core/define/Numbers.h"

namespace varnok {

void SkillLevelUpInfoPopup::SetSkill(const TrainableSkill& skill, bool isCompletePopup, Action onLevelUpgrade) {
    upgradeSound = skill.kind.upgradeSound;
    actLevelUpgrade = std::move(onLevelUpgrade);

    Root().SetFlag("complete", isCompletePopup);
    skillIcon->SetSkill(skill);
    ShowSkillName(nameText, skill);
    // An announcement shows the level as it now stands, an offer the upgrade still to come.
    levelText.SetText(isCompletePopup ? skill.LevelText() : skill.UpgradeText());

    const SkillLevel level = skill.CurrentLevel();
    upgradePrice->SetPrice(level);
    upgradeTimeText.SetText(Define::GetClockTimeString_WithHour(level.upgradeSeconds));
}

void SkillLevelUpInfoPopup::OnClickLevelUpgrade() {
    PlaySound(upgradeSound);
    // The action is emptied before it runs, and RunIfSet skips an empty one.
    RunIfSet(std::exchange(actLevelUpgrade, nullptr)); // A second tap in the same frame must not pay again.
}

} // namespace varnok

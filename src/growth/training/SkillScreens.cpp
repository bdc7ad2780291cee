/*
 * Sends a skill, or a skill type, to the matching force or buff popup. The offer and the
 * completion notice share one helper and differ only in a flag and an action.
 */
#include "growth/training/SkillScreens.h"

#include "core/popups/CPopupManager.h"
#include "growth/buff/BuffCenterPopup.h"
#include "growth/buff/BuffLevelUpInfoPopup.h"
#include "growth/buff/BuffLevelUpgradePopup.h"
#include "growth/force/ForceCenterPopup.h"
#include "growth/force/ForceLevelUpInfoPopup.h"
#include "growth/force/ForceLevelUpgradePopup.h"

namespace varnok {
namespace {

void OpenLevelUpInfo(const TrainableSkill& skill, bool isComplete, Action onAccepted) {
    // The force pointer decides. Without one, `buff` is dereferenced unchecked, so a skill must
    // carry one of the two.
    if (skill.force) {
        OpenPopup<ForceLevelUpInfoPopup>().SetForceLevelUpInfoPopup(*skill.force, isComplete, std::move(onAccepted));
    } else {
        OpenPopup<BuffLevelUpInfoPopup>().SetBuffLevelUpInfoPopup(*skill.buff, isComplete, std::move(onAccepted));
    }
}

} // namespace

void OpenTrainingScreen(eSkillType type) {
    // Any type other than ForceActiveSkill opens the buff screen.
    if (type == eSkillType::ForceActiveSkill) {
        OpenPopup<ForceCenterPopup>().SetForceCenterPopup();
    } else {
        OpenPopup<BuffCenterPopup>().SetBuffCenterPopup();
    }
}

void OpenUpgradeOffer(const TrainableSkill& skill, Action onAccepted) {
    OpenLevelUpInfo(skill, false, std::move(onAccepted));
}

void OpenRunningUpgrade(const TrainableSkill& skill) {
    if (skill.force) {
        OpenPopup<ForceLevelUpgradePopup>().SetForceLevelUpgradePopup(*skill.force);
    } else {
        OpenPopup<BuffLevelUpgradePopup>().SetBuffLevelUpgradePopup(*skill.buff);
    }
}

void OpenCompletedUpgrade(const TrainableSkill& skill) {
    // A finished upgrade leaves nothing to accept, so the action is empty.
    OpenLevelUpInfo(skill, true, {});
}

} // namespace varnok

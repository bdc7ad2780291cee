/*
 * Sets up the force buttons and the buff button for a battle, casts them in auto play and tells
 * the player when mana is short. DoUpdate acts only in auto battle or with an always-auto loadout;
 * it asks the force viewers in order, presses the first that can fire, and then tries the buff.
 * The viewers report back through actions bound in SetSkillManager, which must run before the rest
 * because it sets the caster and those actions.
 */
#include "battle/skills/CSkillManager.h"

#include "base/RandomSource.h"
#include "battle/skills/SkillRules.h"
#include "data/CDataManager.h"
#include "data/TextIds.h"
#include "rules/CGameUtils.h"
#include "state/UserData.h"

namespace varnok {
namespace {

void ShowNotice(int text, bool& wasShown, bool isOnlyOnce) {
    constexpr float kNoticeSeconds = 1.5f;
    // The first call shows the text in either case; later ones show it only if isOnlyOnce is
    // false.
    if (!std::exchange(wasShown, true) || !isOnlyOnce) {
        CGameUtils::ShowToastPopup(CDataManager::GetStrExTableLocale(text), kNoticeSeconds);
    }
}

} // namespace

CSkillManager::CSkillManager(const WidgetSource& source)
    : Widget(source), forceActiveSkillViewers(BindAll<Child<ForceActiveSkillViewer>>(this, "forceSkill")) {}

void CSkillManager::SetSkillManager(ISkillCaster& battle, CDynamicBuffManager& dynamicBuffManager) {
    SetSkillManager(battle, dynamicBuffManager, {.weaponType = CDataManager::userData().GetWeaponSubType()});
}

void CSkillManager::SetSkillManager(ISkillCaster& battle, CDynamicBuffManager& dynamicBuffManager,
                                    const Loadout& loadout) {
    caster = &battle;
    isAlwaysAuto = loadout.isAlwaysAuto;
    isPossibleActiveSkill = true;
    // Lets a new battle show each notice again.
    isLackOfForceSkillMp = isLackOfBuffSkillMp = isLackOfJumpRunMp = false;

    // Equip numbers start at 1, so the first viewer takes force 1 and the second force 2.
    int equipNumber = 1;
    for (const auto& viewer : forceActiveSkillViewers) {
        viewer->SetForceActiveSkill(FindEquippedForce(equipNumber++, loadout.weaponType), battle,
                                    [this] { SetActivaingSkill(); });
        viewer->actLackOfMp = [this] { CheckLackOfSkillMp(eSkillType::ForceActiveSkill); };
    }
    buffActiveSKillViewer->SetActive(loadout.hasBuff);
    buffActiveSKillViewer->SetBuffActiveSkill(loadout.hasBuff ? FindEquippedBuff() : nullptr, battle,
                                              dynamicBuffManager);
    buffActiveSKillViewer->actLackOfMp = [this] { CheckLackOfSkillMp(eSkillType::BuffActiveSkill); };
}

void CSkillManager::DoUpdate(float /*deltaTime*/) {
    if (!isAlwaysAuto && !BattleSelection::Instance().isAutoBattleState) {
        return;
    }
    for (const auto& viewer : forceActiveSkillViewers) {
        if (isPossibleActiveSkill && !viewer->IsCheckImpossibleSkill()) {
            // The flag falls before the cast and the loop then ends, so at most one force starts
            // here in a frame.
            isPossibleActiveSkill = false;
            viewer->OnClickActiveSkill();
            break;
        }
    }
    // No check is needed here, as the button makes its own and ignores the call when it cannot
    // fire.
    buffActiveSKillViewer->OnClickBuffActiveSkill();
}

void CSkillManager::SetIsPossibleForceActiveSkill(bool isPossible) {
    for (const auto& viewer : forceActiveSkillViewers) {
        viewer->SetPossibleSkillState(isPossible);
    }
    SetIsPossibleBuffSkill(isPossible);
}

void CSkillManager::CheckLackOfSkillMp(eSkillType skillType) {
    if (isAlwaysAuto) {
        return; // Nobody presses its buttons, so nobody is told.
    }
    // Auto battle tries the skills again at each update, so there a notice appears only once; by
    // hand it may come back at a later press.
    const bool isAutoBattle = BattleSelection::Instance().isAutoBattleState;
    if (skillType == eSkillType::ForceActiveSkill) {
        ShowNotice(TextId::NoManaForForce, isLackOfForceSkillMp, isAutoBattle);
    } else if (skillType == eSkillType::BuffActiveSkill && buffActiveSKillViewer->isResetSkillCoolTime()) {
        ShowNotice(TextId::NoManaForBuff, isLackOfBuffSkillMp, isAutoBattle);
    } else if (skillType == eSkillType::JumpRunSkill && !caster->IsJumpRunStarted()) {
        ShowNotice(TextId::NoManaForJumpRun, isLackOfJumpRunMp, true);
    }
}

// Picks at random among the forces that report they cannot fire now, and readies one of them.
void CSkillManager::SetRandomSkillReset() {
    std::vector<ForceActiveSkillViewer*> liRandomSkills;
    for (const auto& viewer : forceActiveSkillViewers) {
        if (viewer->IsCheckImpossibleSkill()) {
            liRandomSkills.push_back(&*viewer);
        }
    }
    // With no such force there is no index to draw, and nothing is reset.
    if (!liRandomSkills.empty()) {
        liRandomSkills[RandomSource::Shared().Range(0, static_cast<int>(liRandomSkills.size()))]->ResetSkill();
    }
}

// Each force viewer receives this as its callback in SetSkillManager; it reaches all of the force
// viewers, the caller's own included.
void CSkillManager::SetActivaingSkill() {
    for (const auto& viewer : forceActiveSkillViewers) {
        viewer->SetImpossibleSkill();
    }
}

} // namespace varnok

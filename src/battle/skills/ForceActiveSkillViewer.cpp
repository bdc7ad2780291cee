/*
 * Fills one force button, decides whether it can fire, and casts through the battle.
 * SetForceActiveSkill must run first, since it sets the caster, the force's row and the cool time
 * that the other methods read. A cast hands its numbers to the caster, starts the button's own
 * wait and then calls back, so that the rest of the bar can react.
 */
#include "battle/skills/ForceActiveSkillViewer.h"

#include "base/Numeric.h"
#include "battle/skills/SkillRules.h"
#include "core/CSoundManager.h"
#include "core/define/Grades.h"
#include "data/CDataManager.h"

namespace varnok {

void ForceActiveSkillViewer::SetForceActiveSkill(const ForceStatData* forceStatData, ISkillCaster& battle,
                                                 Action onCast) {
    caster = &battle;
    actUpdateDifferentSkill = std::move(onCast);
    // Cleared before the early return, so an empty slot keeps no row from an earlier battle and
    // IsCheckImpossibleSkill refuses its presses.
    forceStatTable = nullptr;
    isPossibleSkill = false;
    if (!forceStatData) {
        ShowEmptySlot();
        return;
    }

    const int forceNameId = forceStatData->forceNameId;
    // Levels count from 1, rows from 0: level 1 reads row 0.
    forceStatTable = &CDataManager::dicForceStatTable.At(forceNameId).at(forceStatData->forceLevel - 1);
    forceName = CDataManager::GetStrTableLocale(CDataManager::dicForceNameTable.At(forceNameId).forceName_TitleId);
    coolTime = GetForceCoolTime(*forceStatTable, battle.GetCasterStatus());

    const int grade = forceStatTable->forceGrade;
    ShowSkill(Define::GetScrollLevel(grade), forceName);
    frameImage.SetSprite(Define::GetGradeBg(grade, grade));
    attributeImage.SetSprite(forceStatTable->forceAttribute);
    forceWeaponTypeImage.SetSprite(forceStatTable->weaponType);
    skillButton.OnClick([this] { OnClickActiveSkill(); });
}

bool ForceActiveSkillViewer::IsCheckImpossibleSkill() const {
    if (!forceStatTable || !isPossibleSkill || !isResetSkillCoolTime() || caster->IsLastAttackOnPlayerMonsterDead()) {
        return true;
    }
    const bool isLackOfMp = caster->GetCurrentMp() < forceStatTable->activeSkill_ConsumeMp;
    if (isLackOfMp) {
        RunIfSet(actLackOfMp);
    }
    return isLackOfMp;
}

void ForceActiveSkillViewer::OnClickActiveSkill() {
    if (IsCheckImpossibleSkill()) {
        return;
    }
    const ForceStatTable& force = *forceStatTable;
    PlaySound(eSound::Stage_Skill);
    caster->EnableActiveSkill(GetForceRate(force, caster->GetCasterStatus()), CutToInt(force.activeSkill_Value),
                              force.activeSkill_ConsumeMp, force.forceAttribute, forceName);
    // The wait starts before the callback: if that calls SetImpossibleSkill here too, the button
    // is already counting down and keeps its own wait.
    StartWait(coolTime);
    RunIfSet(actUpdateDifferentSkill);
}

void ForceActiveSkillViewer::SetImpossibleSkill() {
    if (isResetSkillCoolTime()) {
        StartWait(kForceLockoutSeconds);
    }
}

// `seconds` is a copy, so the added tenth spares the present wait: a cool time of 8 seconds waits
// 8.0 now and is 8.1 afterwards.
void ForceActiveSkillViewer::StartWait(float seconds) {
    coolTime += kSkillTickSeconds; // A force tires: every wait lengthens its later ones, until the battle ends.
    StartCountdown(seconds);
}

} // namespace varnok

/*
 * Draws a skill's picture and name, taking a force's look from its current table row and a buff's
 * from its title id.
 */
#include "growth/training/SkillIcon.h"

#include "core/define/Grades.h"

namespace varnok {

void SkillIcon::SetSkill(const TrainableSkill& skill) const {
    attributeImage.SetActive(skill.force != nullptr);
    weaponTypeImage.SetActive(skill.force != nullptr);
    // A buff has no force row to read, so it gets the plain frame and returns before the lookup.
    // The element and weapon pictures were already hidden above.
    if (!skill.force) {
        frameImage.SetSprite("Item_Slot_None");
        skillImage.SetSprite(skill.TitleId());
        return;
    }
    const ForceStatTable& row = GetCurrentRow(*skill.force);
    frameImage.SetSprite(Define::GetGradeBg(row.forceGrade, row.forceGrade));
    skillImage.SetSprite(Define::GetScrollLevel(row.forceGrade));
    attributeImage.SetSprite(row.forceAttribute);
    weaponTypeImage.SetSprite(row.weaponType);
}

void ShowSkillName(const Label& label, const TrainableSkill& skill) {
    label.SetText(skill.Name());
    if (skill.force) {
        label.SetColor(Define::GetGradeColor(GetCurrentRow(*skill.force).forceGrade));
    }
}

} // namespace varnok

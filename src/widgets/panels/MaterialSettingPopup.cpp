/*
 * Shows the material filter as two rows of tick buttons, one for rarity and one for stars, and
 * changes it as they are tapped. Ticks are read and written through a MaterialFilter made from
 * materialSetting each time, so SetMaterialSettingPopup must choose the setting before a tap can
 * be handled. SetTick changes filter and button together to keep them in step.
 */
#include "widgets/panels/MaterialSettingPopup.h"

#include "core/CSoundManager.h"
#include "core/define/Grades.h"

namespace varnok {

using enum MaterialFilter::Axis;

void MaterialSettingPopup::SetMaterialSettingPopup(eMaterialSetting setting, int grade) {
    materialSetting = setting;
    for (int rarity = 1; rarity <= Define::kTopGrade; ++rarity) {
        minGradeTexts[rarity - 1].SetText(Define::GetGradeName(rarity));
        minGradeTexts[rarity - 1].SetColor(Define::GetGradeColor(rarity));
    }
    SetCheckMark(grade);
}

void MaterialSettingPopup::OnCreated() {
    for (int grade = 1; grade <= Define::kTopGrade; ++grade) {
        // Grades count from 1 and the buttons from 0. Each handler holds its own copy of the
        // grade.
        liMinGradeCheckMark[grade - 1].OnClick([this, grade] { OnClickMinGrade(grade); });
        liGradeCheckMark[grade - 1].OnClick([this, grade] { OnClickGrade(grade); });
    }
}

void MaterialSettingPopup::OnEnabled() {
    // Registers the back key; without this call the panel would not hear it.
    BackKeyPanel::OnEnabled();
    PlaySound(eSound::Common_Normal_Touch);
}

// Only the star row has a lower bound. With a lowest grade of 3, the buttons for 1 and 2 cannot be
// tapped and their ticks are not refreshed; with 0 all are open. SetTick writes back the value
// just read, so only the button changes.
void MaterialSettingPopup::SetCheckMark(int lowestGrade) {
    const MaterialFilter filter{materialSetting};
    for (int grade = 1; grade <= Define::kTopGrade; ++grade) {
        SetTick(Rarity, grade, filter.IsTicked(Rarity, grade));
        liGradeCheckMark[grade - 1].SetInteractable(grade >= lowestGrade);
        if (grade >= lowestGrade) {
            SetTick(Stars, grade, filter.IsTicked(Stars, grade));
        }
    }
}

void MaterialSettingPopup::SetTick(MaterialFilter::Axis axis, int grade, bool isTicked) {
    MaterialFilter{materialSetting}.SetTicked(axis, grade, isTicked);
    (axis == Rarity ? liMinGradeCheckMark : liGradeCheckMark).at(grade - 1).SetSelected(isTicked);
}

void MaterialSettingPopup::Flip(MaterialFilter::Axis axis, int grade) {
    SetTick(axis, grade, !MaterialFilter{materialSetting}.IsTicked(axis, grade));
}

} // namespace varnok

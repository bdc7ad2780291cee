#pragma once

#include <vector>

#include "rules/items/MaterialFilter.h"
#include "widgets/panels/BackKeyPanel.h"

namespace varnok {

/// The ticks of one material filter. A tick takes effect at once.
class MaterialSettingPopup : public BackKeyPanel {
public:
    using BackKeyPanel::BackKeyPanel;

    /// Star grades below `grade` are covered and left as they are. The owner then shows the panel.
    void SetMaterialSettingPopup(eMaterialSetting setting, int grade);

    void OnClickMinGrade(int minGrade) { Flip(MaterialFilter::Axis::Rarity, minGrade); }
    void OnClickGrade(int grade) { Flip(MaterialFilter::Axis::Stars, grade); }
    bool IsAllNonCheck() const { return MaterialFilter{materialSetting}.IsEmpty(); }

protected:
    void OnCreated() override;
    void OnEnabled() override;

private:
    void SetCheckMark(int lowestGrade);
    void SetTick(MaterialFilter::Axis axis, int grade, bool isTicked);
    void Flip(MaterialFilter::Axis axis, int grade);

    std::vector<Button> liMinGradeCheckMark = BindAll<Button>(this, "minGradeCheck");
    std::vector<Button> liGradeCheckMark = BindAll<Button>(this, "gradeCheck");
    std::vector<Label> minGradeTexts = BindAll<Label>(this, "minGradeCheck");

    eMaterialSetting materialSetting = eMaterialSetting::LevelUpgradeSetting;
};

} // namespace varnok

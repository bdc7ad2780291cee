#pragma once

#include "growth/training/SkillIcon.h"

namespace varnok {

/// One numbered force slot of the weapon in hand.
class ForceEquipmentInfo : public Widget {
public:
    using Widget::Widget;

    /// Draws what the slot holds now. While a force is `offered`, the slot has a button that takes it.
    void SetForceEquipmentInfo(int equipNumber, ForceStatData* offered);

    bool isEmptyForce() const { return forceStatData == nullptr; }

    void OnClickForceStatInfo();
    void OnClickEquipForce();
    void OnClickForceChange();

private:
    void DrawForce();

    Node activeEquipForceRoot{this, "activeEquipForceRoot"};
    Node deactiveEquipForceRoot{this, "deactiveEquipForceRoot"};
    Child<SkillIcon> skillIcon{this, "skillIcon"};
    Label numberText{this, "numberText"};
    Label nameText{this, "nameText"};
    Label levelText{this, "levelText"};
    Label statValueText{this, "statValueText"};
    Label explainText{this, "explainText"};
    Label consumeMpText{this, "consumeMpText"};
    Button infoButton{this, "infoButton", [this] { OnClickForceStatInfo(); }};
    Button forceSelectSlotRoot{this, "selectButton", [this] { OnClickEquipForce(); }};
    Button forceChangeButtonRoot{this, "changeButton", [this] { OnClickForceChange(); }};

    int equipIndex = 0; ///< From 1.
    ForceStatData* forceStatData = nullptr;
    ForceStatData* changeForceStatData = nullptr;
};

} // namespace varnok

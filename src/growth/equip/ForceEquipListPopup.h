#pragma once

#include <array>

#include "growth/equip/ForceEquipmentInfo.h"

namespace varnok {

/// The panel of force slots: one for each force button of the battle.
class ForceEquipListPopup : public Widget {
public:
    using Widget::Widget;

    void SetForceEquipListPopup() { DrawSlots(nullptr); }

    /// Lets the player choose a slot for that force.
    void SetForceEquip(ForceStatData& offered) { DrawSlots(&offered); }

private:
    void DrawSlots(ForceStatData* offered);

    Label titleText{this, "slotsTitleText"};
    std::array<Child<ForceEquipmentInfo>, 4> liForceEquipmentInfos{
        {{this, "slot1"}, {this, "slot2"}, {this, "slot3"}, {this, "slot4"}}};
};

} // namespace varnok

/*
 * Declares a list row bound to one force record, which the equip screen draws, marks and filters.
 */
#pragma once

#include "growth/training/SkillIcon.h"

namespace varnok {

/// One force in the list of those that can be equipped.
class ForceSlot : public Widget {
public:
    using Widget::Widget;

    void SetForceSlot(ForceStatData& record);
    void SetForceSlotEquipState();
    void OnClickForceSlot();

    // The filter tests this row of the table; it dereferences the record, so SetForceSlot must
    // have run.
    const ForceStatTable& forceStatTable() const { return GetCurrentRow(*forceStatData); }

private:
    void SetForceSlotViewer();

    Child<SkillIcon> skillIcon{this, "skillIcon"};
    Label nameText{this, "nameText"};
    Label levelText{this, "levelText"};
    Node equipRoot{this, "equipRoot"};
    Button slotButton{this, "slotButton", [this] { OnClickForceSlot(); }};

    ForceStatData* forceStatData = nullptr;
};

} // namespace varnok

#pragma once

#include "engine/view/Widget.h"

namespace varnok {

struct EquipmentStatTable;

/// A kind of item rather than an owned one: its rarity's frame, its picture and its name, under a lock while the
/// player has none.
class ItemSimpleSlot : public Widget {
public:
    using Widget::Widget;

    void SetItemSimpleSlot(const EquipmentStatTable& equipmentStatTable, bool isItemNameOn);
    void SetContentLock(bool isLock) const { lockCover.SetActive(isLock); }

private:
    Picture itemMinGradeBgImage{this, "itemMinGradeBgImage"};
    Picture itemImage{this, "itemImage"};
    Label itemNameText{this, "itemNameText"};
    Node lockCover{this, "lockCover"};
};

} // namespace varnok

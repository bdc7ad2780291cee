#pragma once

#include "engine/view/Widget.h"
#include "widgets/inventory/ItemHeader.h"

namespace varnok {

/// An item's header with its name and level, at its own grade or at one it may reach.
class LimitUpItemView : public Widget {
public:
    using Widget::Widget;

    void SetItemView(const ItemData& item, int grade);

private:
    Child<ItemHeader> itemHeader{this, "itemHeader"};
    Label itemNameText{this, "itemNameText"};
    Label levelText{this, "levelText"};
};

} // namespace varnok

#pragma once

#include "state/records/ItemData.h"
#include "widgets/MingradeStarView.h"

namespace varnok {

/// An item as the upgrade screens show it: the frame of its rarity, its picture and its stars.
class ItemHeader : public Widget {
public:
    using Widget::Widget;

    /// `stars` may differ from the item's grade, as on the far side of a grade-up. With `isPlainFrame` the frame shows
    /// the rarity alone.
    void SetItemHeader(const ItemData& item, int stars, bool isPlainFrame = false);
    void SetItemHeader(const ItemData& item) { SetItemHeader(item, item.grade); }

private:
    Picture itemGradeBgImage{this, "itemGradeBgImage"};
    Picture itemImage{this, "itemImage"};
    Child<MingradeStarView> mingradeStarView{this, "mingradeStarView"};
};

} // namespace varnok

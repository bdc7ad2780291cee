#pragma once

#include "engine/view/Widget.h"
#include "widgets/MingradeStarView.h"

namespace varnok {

struct ItemData;

/// An item's frame, picture, name, level and stars, at its own grade or at one it may reach.
class LimitUpItemView : public Widget {
public:
    using Widget::Widget;

    void SetItemView(const ItemData& item, int grade);

private:
    Picture itemGradeImage{this, "itemGradeImage"};
    Picture itemImage{this, "itemImage"};
    Label itemNameText{this, "itemNameText"};
    Label levelText{this, "levelText"};
    Child<MingradeStarView> mingradeStarView{this, "mingradeStarView"};
};

} // namespace varnok

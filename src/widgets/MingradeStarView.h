#pragma once

#include <vector>

#include "engine/view/Widget.h"

namespace varnok {

/// An item's grade as a row of stars. Each limit-up beyond the top grade turns one more of them green.
class MingradeStarView : public Widget {
public:
    using Widget::Widget;

    void SetStar(int grade);
    void Clear() { SetStar(0); }

private:
    std::vector<Picture> gradeStars = BindAll<Picture>(this, "gradeStar");
};

} // namespace varnok

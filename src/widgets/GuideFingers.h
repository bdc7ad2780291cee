#pragma once

#include "engine/view/Widget.h"

namespace varnok {

/// A hand that points at the button to press next. It starts hidden.
class GuideFingers : public Widget {
public:
    using Widget::Widget;

    /// The `guideInconTarget` of the guide's steps that this hand serves.
    std::string guidIconTargetKey;

    Node guideFingersImageRoot{this, "guideFingersImageRoot"};
    Node guideFingersTextRoot{this, "guideFingersTextRoot"};
};

} // namespace varnok

#pragma once

#include "engine/view/Widget.h"
#include "growth/training/TrainableSkill.h"

namespace varnok {

/// What a timed upgrade costs: its weapon points, if it asks for any, and its coin.
class UpgradePrice : public Widget {
public:
    using Widget::Widget;

    void SetPrice(const SkillLevel& level) const;

private:
    Label weaponPointText{this, "weaponPointText"};
    Label coinValueText{this, "coinValueText"};
};

} // namespace varnok

#pragma once

#include "engine/view/Widget.h"
#include "rules/stages/Ladders.h"

// Small views that the special stages' tabs share.

namespace varnok {

struct StageDebuffs;

/// What a stage takes from the hero, one line each. It hides for a stage that takes nothing.
class DebuffBox : public Widget {
public:
    using Widget::Widget;

    void SetDebuff(const StageDebuffs* debuffs);

private:
    std::vector<Label> debuffListTexts = BindAll<Label>(this, "debuffListText");
};

/// A ladder's prize: a coin with its amount, or a box by its name.
class PrizeCell : public Widget {
public:
    using Widget::Widget;

    void SetPrize(const LadderPrize& prize);

private:
    Picture rewardTypeImage{this, "rewardTypeImage"};
    Label rewardValueText{this, "rewardValueText"};
};

} // namespace varnok

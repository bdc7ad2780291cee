#pragma once

#include "engine/view/Widget.h"
#include "rules/raid/RaidMeters.h"

namespace varnok {

/// One row of the damage meters, in the fight and in its result: who dealt it, how much, and his share of the whole.
class RaidDamageCalculatorViewer : public Widget {
public:
    using Widget::Widget;

    static constexpr int kPetRow = -1;

    /// Names the row after its position, or after the pet for `kPetRow`, and empties it.
    void Init(int playerIndex);
    /// While nothing has been dealt, the share reads 0% and the bar is empty.
    void UpdateDamageCalculator(const RaidMeterRow& row);

private:
    Label characterOrderNameText{this, "characterOrderNameText"};
    Label damageText{this, "damageText"};
    Label percentDamageText{this, "percentDamageText"};
    Bar damageFillAmount{this, "damageFillAmount"};
};

} // namespace varnok

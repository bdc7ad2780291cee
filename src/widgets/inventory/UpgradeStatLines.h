#pragma once

#include <array>

#include "engine/view/Widget.h"
#include "state/records/ItemData.h"

namespace varnok {

/// One stat that a level raises, before and after.
class UpgradeStatLine : public Widget {
public:
    using Widget::Widget;

    void SetUpgradeStatLine(std::string_view statType, int64_t before, int64_t after);

private:
    Label statTitleText{this, "statTitleText"};
    Label currentValueText{this, "currentValueText"};
    Label afterValueText{this, "afterValueText"};
};

/// The stats that an item's level raises, at one level and another: one line for a weapon's attack, two for the
/// rest. The lines beyond those are hidden.
class UpgradeStatLines : public Widget {
public:
    using Widget::Widget;

    void SetUpgradeStatLines(const ItemData& item, int currentLevel, int afterLevel, int nextGrade = 0);

private:
    std::array<Child<UpgradeStatLine>, 2> itemStatInfos{{{this, "statLine0"}, {this, "statLine1"}}};
};

} // namespace varnok

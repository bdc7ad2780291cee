#pragma once

#include "rules/stages/StageRewards.h"
#include "widgets/MingradeStarView.h"

namespace varnok {

/// One coin of a result.
class DropCoin : public Widget {
public:
    using Widget::Widget;

    /// Shows the product of the amount and the event's multiplier.
    void SetDropCoin(const std::string& dropCoinType, int64_t dropCoinValue, int eventValue);

private:
    Picture dropCoinImage{this, "dropCoinImage"};
    Label dropCoinTitleText{this, "dropCoinTitleText"};
    Label dropCoinValueText{this, "dropCoinValueText"};
    Label dropCoinEventGO{this, "dropCoinEventGO"};
};

/// One piece of equipment of a result: kept, sold, or lost.
class DropItem : public Widget {
public:
    using Widget::Widget;

    void SetDropItem(const EquipmentStatTable& equipmentStatTable, bool isGain, bool isAutoSelling,
                     int64_t gainGoldValue);

private:
    Picture itemGradeImage{this, "itemGradeImage"};
    Picture itemImage{this, "itemImage"};
    Node nonGainItemRoot{this, "nonGainItemRoot"};
    Node nonAutoSellingRoot{this, "nonAutoSellingRoot"};
    Label gainGoldValueText{this, "gainGoldValueText"};
    Child<MingradeStarView> mingradeStarView{this, "mingradeStarView"};
};

/// The row of rewards of every result and sweep. They spring up one after another, and scroll if there are many.
class RewardBoard : public Widget {
public:
    using Widget::Widget;

    void Show(const StagePayout& payout);

private:
    template <class Cell>
    Cell& AddCell();

    Node itemsRoot{this, "itemsRoot"};
    std::vector<Widget*> cells;
};

} // namespace varnok

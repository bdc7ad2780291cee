#pragma once

#include <array>
#include <functional>

#include "growth/limit/LimitUpItemView.h"
#include "rules/upgrades/LimitUp.h"
#include "widgets/inventory/MaterialInventory.h"

namespace varnok {

/// A stat of the item now and at the next grade.
class LimitUpStatLine : public Widget {
public:
    using Widget::Widget;

    void SetLimitUpStatLine(std::string_view statType, int64_t current, int64_t next);

private:
    Label statTitleText{this, "statTitleText"};
    Label currentValueText{this, "currentValueText"};
    Label afterValueText{this, "afterValueText"};
};

/// Limit-up: copies of the item from the bag, or tickets, and gold raise it one grade past 6.
class LimitUpgradePopup : public MaterialInventory {
public:
    using MaterialInventory::MaterialInventory;

    /// `closeItemInfo` belongs to the bag: its item panel closes with this screen.
    void SetLimitUpgradePopup(const ItemPtr& item, std::function<void()> closeItemInfo);
    void OnClickInsertLimitUpgradeTicket();
    void OnClickFinalLimitUp();
    void OnClickClose() override;

protected:
    void InsertMaterial(bool isSort) override;
    bool IsEnough(const ItemList& chosen) const override;
    MaterialChoice GetMaterialChoice() const override;
    void ClearSelectedMaterials() override;

private:
    void SetItemInfo();
    void UpdateMaterialCount();
    LimitUp::Order Order() const { return {liInsertItems, limitUpgradeTicketCount}; }

    std::array<Child<LimitUpItemView>, 2> itemViews{{{this, "currentItemView"}, {this, "afterItemView"}}};
    std::array<Child<LimitUpStatLine>, 2> itemStatInfos{{{this, "statLine0"}, {this, "statLine1"}}};
    Label materialCountText{this, "materialCountText"};
    Label ticketCountText{this, "ticketCountText"};
    Label priceText{this, "priceText"};
    Button insertTicketButton{this, "insertTicketButton", [this] { OnClickInsertLimitUpgradeTicket(); }};
    Button limitUpButton{this, "limitUpButton", [this] { OnClickFinalLimitUp(); }};

    std::function<void()> actCloseItemInfo;
    int limitUpgradeTicketCount = 0;
    int64_t limitUpgradePriceValue = 0;
};

} // namespace varnok

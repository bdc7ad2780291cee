/*
 * Joins item copies and tickets into one limit-up order. The base class handles the picking of
 * materials and is adapted through the protected overrides, while the two buttons add a ticket or
 * carry out the upgrade. Order() is built afresh on each call, so it reflects the insert list and
 * the ticket counter as they stand at that moment.
 */
#pragma once

#include <array>
#include <functional>

#include "growth/limit/LimitUpItemView.h"
#include "rules/upgrades/LimitUp.h"
#include "widgets/inventory/MaterialInventory.h"
#include "widgets/inventory/UpgradeStatLines.h"

namespace varnok {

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
    bool IsPreviewExpMaxCheck(const ItemList& chosen) const override;
    MaterialChoice GetMaterialChoice() const override;
    void ClearSelectedMaterials() override;

private:
    void SetItemInfo();
    void UpdateMaterialCount();
    LimitUp::Order Order() const { return {liInsertItems, limitUpgradeTicketCount}; }

    std::array<Child<LimitUpItemView>, 2> itemViews{{{this, "currentItemView"}, {this, "afterItemView"}}};
    Child<UpgradeStatLines> itemStatInfos{this, "itemStatInfos"};
    Label materialCountText{this, "materialCountText"};
    Label ticketCountText{this, "ticketCountText"};
    Label priceText{this, "priceText"};
    Button insertTicketButton{this, "insertTicketButton", [this] { OnClickInsertLimitUpgradeTicket(); }};
    Button limitUpButton{this, "limitUpButton", [this] { OnClickFinalLimitUp(); }};

    std::function<void()> actCloseItemInfo;
    // Tickets put in but not yet spent; back to 0 on opening, on clearing the selection and after
    // a finished limit-up.
    int limitUpgradeTicketCount = 0;
    // Feeds the price label only; LimitUp::Check and LimitUp::Apply are not handed it.
    int64_t limitUpgradePriceValue = 0;
};

} // namespace varnok

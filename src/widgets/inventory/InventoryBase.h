#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/popups/CPopupBase.h"
#include "engine/Slot.h"
#include "rules/items/BagView.h"
#include "widgets/GameBasicCoins.h"
#include "widgets/inventory/ItemSlot.h"

namespace varnok {

class UserData;

/// What every screen that shows the bag as a grid shares: a page of 100 cells, the bags and the buying of the next
/// one, the orders and the main-type filter. A screen says what it uses the items for.
///
/// Only the rows that the grid shows at once are made with the screen; the rest follow a row a frame, filled as the
/// page was, so that opening the bag does not wait for cells below its fold.
class InventoryBase : public CPopupBase, public IItemSlotOwner {
public:
    using CPopupBase::CPopupBase;

    bool IsInventoryScreen() const override { return true; }

    // The bag that opened last draws its grid and its worn set again; nothing once it is gone. Screens over the bag
    // call them as they close.
    static inline Slot<void()> actUpdateItemSlotView_All;
    static inline Slot<void()> actEquipSlotView_All;

    virtual void UpdateItemSlotView_All() { InventorySort(); }
    virtual void OnClickSort();
    void OnClickItemMainTypeCategory(std::string_view itemMainType);
    void OnClickInventoryBagSlot(int bagSlotNumber);

protected:
    /// The first step of every screen's opener.
    void SetInventoryBase(eInventoryState state, const ItemData* target = nullptr);
    void UpdateInventoryCount();
    void UpdateInventoryBagButtons();
    void InventorySort();
    void ReSetScrollBar() { itemSlotRoot.SetScrollOffset(0); }
    /// Asks first, then buys.
    void UnlockInventoryBagSlot(int bagSlotNumber);
    /// A screen that keeps chosen materials lets them go when the page changes.
    virtual void ClearSelectedMaterials() {}
    /// Whether a cell made after the page was filled shows the item as chosen.
    virtual bool IsChosenMaterial(const ItemPtr& /*item*/) const { return false; }
    void OnFrame() override;

    UserData* userData = nullptr;
    /// The cells made so far, in the page's order.
    std::vector<ItemSlot*> liItemSlots;
    InventoryView view;
    std::string itemMainType = kAllMainTypes;
    eInventorySortingType inventorySortingType = eInventorySortingType::BasicSort;

    Child<GameBasicCoins> gameBasicCoins{this, "gameBasicCoins"};
    List itemSlotRoot{this, "itemSlotRoot"};
    Label inventoryCountText{this, "inventoryCountText"};
    Node itemBlankRoot{this, "itemBlankRoot"};
    Button sortButton{this, "sortButton", [this] { OnClickSort(); }};
    std::array<Button, 4> liItemMainTypeCategories{{
        {this, "categoryAll", [this] { OnClickItemMainTypeCategory("All"); }},
        {this, "categoryWeapon", [this] { OnClickItemMainTypeCategory("Weapon"); }},
        {this, "categoryDefense", [this] { OnClickItemMainTypeCategory("Defense"); }},
        {this, "categoryAccessory", [this] { OnClickItemMainTypeCategory("Accessory"); }},
    }};
    std::vector<Button> liBagCategoryButtons = BindAll<Button>(this, "bagButton");
    std::vector<Node> liBagCategoryLocks = BindAll<Node>(this, "bagLock");

private:
    void MakeCells(int count);
    void ShowCell(size_t index) const;

    /// What the cells show; a cell made later shows its part of it.
    BagPage shownPage;
};

} // namespace varnok

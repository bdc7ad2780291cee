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

/// What every screen that shows the bag as a grid shares: a page of 100 cells made once, the bags and the buying of
/// the next one, the orders and the main-type filter. A screen says what it uses the items for.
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

    UserData* userData = nullptr;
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
};

} // namespace varnok

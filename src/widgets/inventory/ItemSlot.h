#pragma once

#include "state/records/ItemData.h"
#include "widgets/MingradeStarView.h"

namespace varnok {

class ItemSlot;

/// The screen that a cell tells of a tap. Each inventory screen does what its use of the items asks.
class IItemSlotOwner {
public:
    virtual void OnClickItemSlot(ItemSlot& slot) = 0;

protected:
    ~IItemSlotOwner() = default;
};

/// One cell of an inventory grid: an item in the frame of its rarity, with its stars, level, lock and wear marks.
class ItemSlot : public Widget {
public:
    using Widget::Widget;

    void SetOwner(IItemSlotOwner* slotOwner) { owner = slotOwner; }

    virtual void Clear();
    virtual void SetItemSlot(const ItemPtr& item);
    /// Nothing for an empty cell; otherwise the owner decides.
    virtual void OnClickItem();

    void UpdateMaterialState() const { materialCheckMark.SetActive(isSelectedMaterialItem); }

    /// A short glow as the cell appears: the plain one for an epic item, the bright one above.
    void SetEffect();

    /// The item shown; it may have left the bag since.
    const ItemPtr& GetItemData() const { return itemData; }

    /// Marked by the screen, not by the item: it stays with the cell until a tap or the screen changes it.
    bool isSelectedMaterialItem = false;

protected:
    void ShowItem(const ItemPtr& item);

    Picture itemMinGradeBgImage{this, "itemMinGradeBgImage"};
    Picture itemImage{this, "itemImage"};
    Node equipmentState{this, "equipmentState"};
    Node equipmentStateWeaponRoot{this, "equipmentStateWeaponRoot"};
    Picture equipmentStateWeaponImage{this, "equipmentStateWeaponImage"};
    Node lockState{this, "lockState"};
    Label itemLevelText{this, "itemLevelText"};
    Node materialCheckMark{this, "materialCheckMark"};
    Child<MingradeStarView> mingradeStarView{this, "mingradeStarView"};
    Button slotButton{this, "slotButton", [this] { OnClickItem(); }};
    Node effect_Basic{this, "effect_Basic"};
    Node effect_MinGradeUp{this, "effect_MinGradeUp"};

    ItemPtr itemData;
    IItemSlotOwner* owner = nullptr;
    int shownRarity = 0; ///< Of a cell that shows a kind of item without keeping it.
};

/// A cell of the worn set. It records what it shows as worn in the style in hand, and is tapped even when empty.
class EquipSlot : public ItemSlot {
public:
    using ItemSlot::ItemSlot;

    void Clear() override;
    void SetItemSlot(const ItemPtr& item) override;
    void OnClickItem() override;

    bool IsEmptyEquipment() const { return itemData == nullptr; }
};

/// A cell of a draw's result. It shows the kind of item in its plain frame, and keeps no item, so a tap does nothing.
class GachaItemSlot : public ItemSlot {
public:
    using ItemSlot::ItemSlot;

    void SetItemSlot(const ItemPtr& item) override;
};

} // namespace varnok

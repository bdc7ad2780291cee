#pragma once

#include <algorithm>
#include <vector>

#include "rules/items/Composition.h"
#include "widgets/inventory/InventoryBase.h"

namespace varnok {

/// A cell that holds one chosen material; a tap takes it out again.
class ItemMaterialSlot : public Widget {
public:
    using Widget::Widget;

    void SetSlot(const ItemPtr& item, std::function<void(const ItemPtr&)> actMaterialClear);
    void Clear();
    void OnClickClear();

    const ItemPtr& GetItemData() const { return itemData; }
    bool IsFilled() const { return isInsertedMaterialState; }

private:
    Picture itemMinGradeBgImage{this, "itemMinGradeBgImage"};
    Picture itemImage{this, "itemImage"};
    Label itemLevelText{this, "itemLevelText"};
    Child<MingradeStarView> mingradeStarView{this, "mingradeStarView"};
    Button slotButton{this, "slotButton", [this] { OnClickClear(); }};

    ItemPtr itemData;
    std::function<void(const ItemPtr&)> actMaterialClear;
    bool isInsertedMaterialState = false;
};

/// Composition: the bag's grid, the material cells of the way chosen in the forge, and the compose button.
class CompositePopup : public InventoryBase {
public:
    using InventoryBase::InventoryBase;

    /// Random or chosen.
    void SetCompositePopup(eInventoryState inventoryState);

    void OnClickItemSlot(ItemSlot& slot) override;
    void OnClickComposite();
    void OnClickClose() override;
    bool OnBackButton() override;

    void AddCompositeMaterial(const ItemPtr& item, ItemSlot& cell);
    void ClearSlot(const ItemPtr& item);
    const ItemList& GetCompositeItemDatas() const { return liCompositeItemDatas; }

protected:
    void ClearSelectedMaterials() override { ClearMaterialAllSlot(); }
    bool IsChosenMaterial(const ItemPtr& item) const override {
        return std::ranges::find(liCompositeItemDatas, item) != liCompositeItemDatas.end();
    }

private:
    /// Drops the materials that left the bag, and shows why composing is refused, if it is.
    bool CheckCompositeItemDatas();
    Routine DirectComposite();
    void DoRandomComposite();
    void DoSelectComposite();
    void ClearMaterialAllSlot();
    void UpdateMaterialItemState_All();

    static std::vector<Child<ItemMaterialSlot>> BindSlots(Widget* popup);

    Label titleText{this, "titleText"};
    Label priceValueText{this, "priceValueText"};
    Node compositeEffectRoot{this, "compositeEffectRoot"};
    Node centerSlotRoot{this, "centerSlotRoot"};
    Node uiLockPanel{this, "uiLockPanel"};
    Button compositeButton{this, "compositeButton", [this] { OnClickComposite(); }};
    std::vector<Child<ItemMaterialSlot>> liMaterialSlots = BindSlots(this);

    const CompositeMode* mode = nullptr;
    ItemList liCompositeItemDatas;
};

} // namespace varnok

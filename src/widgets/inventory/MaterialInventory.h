#pragma once

#include <algorithm>

#include "base/eSound.h"
#include "rules/items/MaterialChoice.h"
#include "widgets/inventory/InventoryBase.h"
#include "widgets/panels/MaterialSettingPopup.h"

namespace varnok {

/// What tells one upgrade screen's use of materials from another's.
struct MaterialScreenKind {
    eInventoryState state = eInventoryState::Basic;
    eSound materialOnSound = eSound::None;
    eSound materialOffSound = eSound::None;
    /// The automatic choice with nothing ticked says so with this text; 0 says nothing.
    int emptyFilterText = 0;
    /// Whether a change of bag, tab or order also folds the filter panel away.
    bool hidesFilterOnPageChange = false;
};

/// The bag as an upgrade screen sees it: the items it offers as material, the list the player chose from them in
/// order, the automatic choice, the filter panel and the close that gives the bag back its own mode. The screen
/// reckons what the chosen materials give.
class MaterialInventory : public InventoryBase {
public:
    using InventoryBase::InventoryBase;

    void OnClickItemSlot(ItemSlot& slot) override;
    void OnClickSort() override;
    void OnClickClose() override;
    bool OnBackButton() override;
    void OnClickAllClose();
    void OnClickInsertMaterial();
    void OnClickMaterialSetting();

    void AddMaterialItem(const ItemPtr& item);
    /// Only the very item is let go; an equal one stays chosen.
    void RemoveMaterialItem(const ItemPtr& item);

    const ItemList& GetInsertItems() const { return liInsertItems; }

protected:
    /// The first step of the screen's opener, after which it draws its own parts.
    void SetMaterialInventory(const MaterialScreenKind& screenKind, const ItemPtr& target);

    /// The chosen list has changed: the screen reckons and draws its preview. `isSort` after a change of order.
    virtual void InsertMaterial(bool isSort) = 0;
    /// Whether the chosen materials give all the target can take: a further tap is refused.
    virtual bool IsPreviewExpMaxCheck(const ItemList& chosen) const = 0;
    /// The automatic choice's test after each item it takes: the preview of what it has chosen so far.
    bool InsertMaterialForMaxCheck(const ItemList& chosen) const { return IsPreviewExpMaxCheck(chosen); }
    /// What the automatic choice and the filter panel work with.
    virtual MaterialChoice GetMaterialChoice() const = 0;
    /// A screen that shows its last step ignores taps on the grid.
    virtual bool IsGridLocked() const { return false; }

    /// Empties the chosen list; the screen's preview follows with InsertMaterial.
    void ClearInsertItems() { liInsertItems.clear(); }
    /// Marks the cells of the chosen items, then fills the page again.
    void UpdateMaterialItemState_All();
    void ClearSelectedMaterials() override;
    bool IsChosenMaterial(const ItemPtr& item) const override {
        return std::ranges::find(liInsertItems, item) != liInsertItems.end();
    }
    void ClearAllSlots();
    void SetBasicInventoryState();

    MaterialScreenKind kind;
    ItemPtr itemData;
    ItemList liInsertItems;

    Child<MaterialSettingPopup> materialSettingPopup{this, "materialSettingPopup"};
    Button materialSettingButton{this, "materialSettingButton", [this] { OnClickMaterialSetting(); }};
    Button insertMaterialButton{this, "insertMaterialButton", [this] { OnClickInsertMaterial(); }};
    Button allCloseButton{this, "allCloseButton", [this] { OnClickAllClose(); }};

private:
    bool isSorting = false;
};

} // namespace varnok

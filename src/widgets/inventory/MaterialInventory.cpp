/*
 * Keeps the list of materials chosen for one target item and tells the concrete screen whenever
 * that list changes. Taps, the automatic choice and page changes all alter liInsertItems and then
 * call InsertMaterial, where the screen works out its preview. The list, not the cells, is the
 * record of the choice; the cells' marks are derived from it. SetMaterialInventory must come
 * first, as it supplies the target and the user data.
 */
#include "widgets/inventory/MaterialInventory.h"

#include <algorithm>

#include "core/CSoundManager.h"
#include "core/popups/CPopupManager.h"
#include "core/popups/CommonTextPopup.h"
#include "data/CDataManager.h"
#include "data/TextIds.h"
#include "state/UserData.h"

namespace varnok {

void MaterialInventory::SetMaterialInventory(const MaterialScreenKind& screenKind, const ItemPtr& target) {
    kind = screenKind;
    itemData = target;
    // Existing cells mean that the screen has been opened before, so userData is already set and
    // can be used in the other branch.
    if (liItemSlots.empty()) {
        SetInventoryBase(kind.state, target.get());
    } else {
        // A screen that opens itself again keeps its grid, its bag and its tab.
        userData->battleSelection.SetInventoryState(kind.state);
        // The view's target and itemData must name the same item, so both change on each opening.
        view.target = target.get();
        UpdateInventoryCount();
    }
    // InsertMaterial is not called here; drawing the preview for the empty list is left to the
    // opener.
    ClearInsertItems();
    materialSettingPopup->SetMaterialSettingPopup(GetMaterialChoice().filter, 0);
    materialSettingPopup->Root().SetActive(false);
}

void MaterialInventory::OnClickItemSlot(ItemSlot& slot) {
    const ItemPtr& item = slot.GetItemData();
    if (!item || item == itemData || IsGridLocked()) {
        return;
    }
    // Taking a material off is checked before the limit, so the player can still undo a choice
    // when the target can take no more. The cell's flag is only read here, not changed.
    if (slot.isSelectedMaterialItem) {
        PlaySound(kind.materialOffSound);
        RemoveMaterialItem(item);
        return;
    }
    if (IsPreviewExpMaxCheck(liInsertItems)) {
        ShowToast(CDataManager::GetStrExTableLocale(TextId::MaterialsEnough));
        return;
    }
    PlaySound(kind.materialOnSound);
    AddMaterialItem(item);
}

void MaterialInventory::AddMaterialItem(const ItemPtr& item) {
    liInsertItems.push_back(item);
    InsertMaterial(false);
}

void MaterialInventory::RemoveMaterialItem(const ItemPtr& item) {
    const auto found = std::ranges::find(liInsertItems, item);
    if (found == liInsertItems.end()) {
        return;
    }
    liInsertItems.erase(found);
    InsertMaterial(false);
}

void MaterialInventory::UpdateMaterialItemState_All() {
    // The page is filled first because each mark depends on the item that the cell holds
    // afterwards.
    UpdateItemSlotView_All();
    for (ItemSlot* slot : liItemSlots) {
        slot->isSelectedMaterialItem = slot->GetItemData() && IsChosenMaterial(slot->GetItemData());
        slot->UpdateMaterialState();
    }
}

void MaterialInventory::ClearSelectedMaterials() {
    if (kind.hidesFilterOnPageChange) {
        materialSettingPopup->Root().SetActive(false);
    }
    ClearInsertItems();
    InsertMaterial(isSorting);
}

void MaterialInventory::ClearAllSlots() {
    for (ItemSlot* slot : liItemSlots) {
        slot->Clear();
    }
}

void MaterialInventory::OnClickSort() {
    // The base method calls ClearSelectedMaterials along the way, which hands this flag to
    // InsertMaterial. It is reset at once so that later bag or tab changes do not count as
    // sorting.
    isSorting = true;
    InventoryBase::OnClickSort();
    isSorting = false;
}

void MaterialInventory::OnClickInsertMaterial() {
    PlaySound(kind.materialOnSound);
    const MaterialChoice choice = GetMaterialChoice();
    if (kind.emptyFilterText != 0 && MaterialFilter{choice.filter}.IsEmpty()) {
        ShowToast(CDataManager::GetStrExTableLocale(kind.emptyFilterText));
        return;
    }
    // The automatic choice replaces the earlier one rather than adding to it. The callback lets
    // the screen's own limit test judge the items taken so far.
    ClearInsertItems();
    liInsertItems = ChooseMaterials(*userData, *itemData, choice,
                                    [this](const ItemList& chosen) { return InsertMaterialForMaxCheck(chosen); });
    InsertMaterial(false);
}

void MaterialInventory::OnClickMaterialSetting() {
    const MaterialChoice choice = GetMaterialChoice();
    materialSettingPopup->SetMaterialSettingPopup(choice.filter, choice.minGrade);
    materialSettingPopup->Root().SetActive(true);
}

void MaterialInventory::SetBasicInventoryState() {
    // userData is null until the screen has been set up, and closing before that must not fail.
    if (userData) {
        userData->battleSelection.SetInventoryState(eInventoryState::Basic);
    }
}

void MaterialInventory::OnClickClose() {
    // The mode goes back to Basic before the redraws, so that whatever they draw already finds it.
    SetBasicInventoryState();
    actUpdateItemSlotView_All();
    actEquipSlotView_All();
    InventoryBase::OnClickClose();
}

void MaterialInventory::OnClickAllClose() {
    SetBasicInventoryState();
    CPopupManager::Instance().AllCloseInventyPopups();
}

// Only the filter panel is handled here: true means it was open and is now hidden, false that
// there was nothing to hide.
bool MaterialInventory::OnBackButton() {
    return materialSettingPopup->OnBackButton();
}

} // namespace varnok

/*
 * Draws items into cells and passes taps on to the owner. ShowItem does the part that grid cells
 * and worn cells share and keeps the item; each kind of cell adds its own marks or effects around
 * it. A draw-result cell bypasses ShowItem and keeps only a rarity, which SetEffect falls back on.
 */
#include "widgets/inventory/ItemSlot.h"

#include "base/Format.h"
#include "core/CSoundManager.h"
#include "core/define/Grades.h"
#include "data/CDataManager.h"
#include "data/TextIds.h"
#include "state/UserData.h"

namespace varnok {
namespace {

constexpr float kEffectSeconds = 0.9f;
constexpr int kFirstGlowingRarity = 3;
constexpr int kFirstBrightRarity = 4;

// The nodes are taken by value because the routine outlives the call that started it; its own
// copies last across the wait.
Routine HideEffects(Node basic, Node bright) {
    co_await Seconds(kEffectSeconds);
    basic.SetActive(false);
    bright.SetActive(false);
}

} // namespace

void ItemSlot::Clear() {
    itemMinGradeBgImage.SetSprite("Item_Slot_None");
    itemImage.SetSprite("None");
    equipmentState.SetActive(false);
    equipmentStateWeaponRoot.SetActive(false);
    lockState.SetActive(false);
    itemLevelText.SetText(CDataManager::GetStrExTableLocale(TextId::EmptyCell));
    itemLevelText.SetActive(false);
    isSelectedMaterialItem = false;
    // Has to follow the reset of the flag, since the check mark is drawn from it.
    UpdateMaterialState();
    mingradeStarView->Clear();
    itemData = nullptr;
}

void ItemSlot::ShowItem(const ItemPtr& item) {
    itemData = item;
    const EquipmentStatTable* base = item->FindBaseTable();
    itemMinGradeBgImage.SetSprite(Define::GetGradeBg(base ? base->minGrade : 0, item->grade));
    const EquimentNameTable* name = CDataManager::dicEquipmentNameTable.Find(item->itemId);
    itemImage.SetSprite(name ? name->resourceName : "None");
    itemLevelText.SetActive(true);
    itemLevelText.SetText(Format(CDataManager::GetStrExTableLocale(TextId::LevelNumber), item->itemLevel));
    mingradeStarView->SetStar(item->grade);
}

// Two marks tell how an item is worn. The weapon badge shows for an item worn in any style, the
// other mark only if that style is the current one. The material flag is left as it was and merely
// drawn again.
void ItemSlot::SetItemSlot(const ItemPtr& item) {
    ShowItem(item);
    const bool isWorn = item->IsEquipped();
    equipmentStateWeaponRoot.SetActive(isWorn);
    if (isWorn) {
        equipmentStateWeaponImage.SetSprite(item->equipmentState);
    }
    equipmentState.SetActive(isWorn && item->equipmentState ==
                                           CDataManager::userData().currentEquipmentTypeData.currentEquipmentType);
    lockState.SetActive(item->isLock);
    UpdateMaterialState();
}

void ItemSlot::OnClickItem() {
    if (itemData && owner) {
        owner->OnClickItemSlot(*this);
    }
}

// Rarity 3 gets the basic glow, 4 and above the bright one, and lower rarities none. Both nodes
// are switched off again after 0.9 seconds.
void ItemSlot::SetEffect() {
    const EquipmentStatTable* base = itemData ? itemData->FindBaseTable() : nullptr;
    const int rarity = base ? base->minGrade : shownRarity;
    effect_MinGradeUp.SetActive(rarity >= kFirstBrightRarity);
    effect_Basic.SetActive(rarity == kFirstGlowingRarity);
    Start(HideEffects(effect_Basic, effect_MinGradeUp));
}

void EquipSlot::Clear() {
    itemMinGradeBgImage.SetSprite("Item_Slot_None");
    itemImage.SetSprite("None");
    itemLevelText.SetActive(false);
    mingradeStarView->Clear();
    itemData = nullptr;
}

// More than drawing: each call also records the item as worn under its subtype, so it must not be
// used merely to preview an item.
void EquipSlot::SetItemSlot(const ItemPtr& item) {
    ShowItem(item);
    CDataManager::userData().ChangeEquipmentItem(item->GetStatTable().equipment_SubType, item);
}

// Unlike a grid cell it does not check for an item, so the owner must expect a slot whose
// GetItemData is null.
void EquipSlot::OnClickItem() {
    PlaySound(eSound::Common_Normal_Touch);
    if (owner) {
        owner->OnClickItemSlot(*this);
    }
}

// Leaves itemData unset, which makes the inherited OnClickItem ignore taps and SetEffect use
// shownRarity.
void GachaItemSlot::SetItemSlot(const ItemPtr& item) {
    const EquipmentStatTable* base = item->FindBaseTable();
    shownRarity = base ? base->minGrade : 0;
    itemMinGradeBgImage.SetSprite(Define::GetGradeBg(shownRarity, -1));
    const EquimentNameTable* name = CDataManager::dicEquipmentNameTable.Find(item->itemId);
    itemImage.SetSprite(name ? name->resourceName : "None");
    mingradeStarView->SetStar(item->grade);
    equipmentState.SetActive(false);
    equipmentStateWeaponRoot.SetActive(false);
    lockState.SetActive(false);
    itemLevelText.SetActive(false);
}

} // namespace varnok

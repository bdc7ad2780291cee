/*
 * Runs the equipment bag and keeps its grid, worn set, figures and item panel in step while items
 * are tapped, worn or sold and the weapon style changes. SetInventoryPopup comes first: it
 * connects the slots through which other screens and the item panel ask for a refresh, then fills
 * each view. The worn set is rebuilt from the item list and the current style each time, not
 * patched. The item panel and the equipment view take turns, so opening one hides the other.
 */
#include "items/InventoryPopup.h"

#include "core/CSoundManager.h"
#include "core/define/Numbers.h"
#include "core/popups/CPopupManager.h"
#include "core/popups/CommonTextPopup.h"
#include "data/CDataManager.h"
#include "data/TextIds.h"
#include "growth/status/CharacterStatusPopup.h"
#include "items/AutoSellCheckPopup.h"
#include "rules/LobbyRefresh.h"
#include "rules/items/ItemActions.h"
#include "rules/stats/Calculator_Attack.h"
#include "rules/stats/StatCalculators.h"
#include "rules/stats/WornItems.h"
#include "state/StateSlots.h"
#include "state/UserData.h"

namespace varnok {
namespace {

/// Beyond it a player is trusted to find the style buttons himself.
constexpr int kStyleGuideLevel = 30;

// Refers to the stored value, so a caller that holds it across a style switch sees it change.
const std::string& CurrentStyle() {
    return CDataManager::userData().currentEquipmentTypeData.currentEquipmentType;
}

} // namespace

void InventoryPopup::SetInventoryPopup(eInventoryOpenPosition openPosition, Action closeAction) {
    SetInventoryBase(eInventoryState::Basic);
    inventoryOpenPosition = openPosition;
    actCloseAction = std::move(closeAction);

    // The grid comes first, then the open panel, whose item may have been changed or sold by the
    // caller.
    actUpdateItemSlotView_All.Set(*this, [this] {
        UpdateItemSlotView_All();
        UpdateItemInfoPopup();
    });
    actEquipSlotView_All.Set(*this, [this] { UpdateEquipSlotView_All(); });
    actCloseItemInfoPopup.Set(*this, [this] { CloseItemInfoPopup(); });
    actCheckWeaponTypeSwapGuide.Set(*this,
                                    [this](std::string_view weaponType) { CheckWeaponTypeSwapGuide(weaponType); });
    itemInfoPopup->actEquipped.Set(*this, [this](const ItemPtr& item) { SetItemSetEffect(*item); });
    itemInfoPopup->actClose.Set(*this, [this] { CloseItemInfoPopup(); });
    // The panel asks for this one itself, so it is not refreshed in return, unlike with
    // actUpdateItemSlotView_All.
    itemInfoPopup->actRefresh.Set(*this, [this] {
        UpdateEquipSlotView_All();
        UpdateItemSlotView_All();
    });

    for (Child<EquipSlot>& slot : liEquipSlot) {
        slot->SetOwner(this);
        slot->Clear();
    }
    UpdateUserWeaponButtons();
    UpdateInventoryBagButtons();
    UpdateEquipSlotView_All();
    UpdateItemSlotView_All();
    CloseItemInfoPopup();
    materialSettingPopup->SetMaterialSettingPopup(eMaterialSetting::SellSetting, 0);
    materialSettingPopup->Root().SetActive(false);
}

void InventoryPopup::UpdateItemSlotView_All() {
    InventorySort();
    UpdateSimpleCharacterStat();
}

void InventoryPopup::UpdateEquipSlotView_All() {
    for (Child<EquipSlot>& slot : liEquipSlot) {
        // Only pieces worn now are put back below, so without this a piece that was taken off
        // would stay on show.
        slot->Clear();
    }
    userData->ClearAllEquipmentItem();
    const std::string& style = CurrentStyle();
    for (const ItemPtr& item : userData->liItemDatas) {
        // An item's equipmentState is matched against the style's name: with "Axe" in hand, a
        // piece marked "Sword" is passed over.
        if (item->equipmentState != style) {
            continue;
        }
        // An item for which no cell is found is left out. The cell's value is used directly as an
        // index, so it must stay below the number of equip slots.
        if (const std::optional<eEquipItemType> cell = FindEquipCell(item->GetStatTable())) {
            liEquipSlot[static_cast<size_t>(*cell)]->SetItemSlot(item);
        }
    }
    UpdateSimpleCharacterStat();
    StateSlots::actEquipmentCleared();
}

void InventoryPopup::UpdateSimpleCharacterStat() {
    const std::string& style = CurrentStyle();
    attackValueText.SetText(Define::GetThousandCutValue(Calculator_Attack::GetAllAttack_View(
        CDataManager::userData(), false, eCalculator_AttackType::AllAttack, style)));
    defenseValueText.SetText(
        Define::GetThousandCutValue(Calculator_Defense::GetAllDefense_View(CDataManager::userData(), style)));
    hpValueText.SetText(Define::GetThousandCutValue(Calculator_Hp::GetAllHp_View(CDataManager::userData(), style)));
    mpValueText.SetText(Define::GetThousandCutValue(Calculator_Mp::GetAllMp_View(CDataManager::userData(), style)));
}

void InventoryPopup::OnClickItemSlot(ItemSlot& slot) {
    // A tap on a worn piece opens the same panel, but without this sound.
    if (dynamic_cast<EquipSlot*>(&slot) == nullptr) {
        PlaySound(eSound::Common_Normal_Touch);
    }
    OpenItemInfoPopup(slot.GetItemData());
}

void InventoryPopup::OpenItemInfoPopup(const ItemPtr& item) {
    // A slot may hold no item; the view then stays as it is.
    if (!item) {
        return;
    }
    equipInfoRoot.SetActive(false);
    itemInfoPopup->Root().SetActive(true);
    itemInfoPopup->SetItemInfo(item);
}

void InventoryPopup::UpdateItemInfoPopup() {
    if (!itemInfoPopup->Root().IsActiveSelf()) {
        return;
    }
    const ItemPtr& item = itemInfoPopup->GetItemData();
    // Looks for the panel's own item in the bag's list. A sold item is no longer found there, and
    // the panel closes.
    if (item && std::ranges::find(userData->liItemDatas, item) != userData->liItemDatas.end()) {
        itemInfoPopup->SetItemInfo(item);
    } else {
        CloseItemInfoPopup();
    }
}

void InventoryPopup::CloseItemInfoPopup() {
    equipInfoRoot.SetActive(true);
    itemInfoPopup->Root().SetActive(false);
    weaponTypeGuideFingerTrans.SetActive(false);
}

void InventoryPopup::SetItemSetEffect(const ItemData& equipped) {
    // An item without a base table counts as having no set, the same as group 0.
    const int setGroupId = equipped.FindBaseTable() ? equipped.FindBaseTable()->setGroupId : 0;
    // The count covers the current style only. One worn piece ends here; with two, both glow.
    if (setGroupId == 0 || ExtentionMethod::GetEquipmentItemSetCount(*userData, setGroupId, CurrentStyle()) <= 1) {
        return;
    }
    for (Child<EquipSlot>& slot : liEquipSlot) {
        const ItemPtr& worn = slot->GetItemData();
        if (worn && worn->FindBaseTable() && worn->FindBaseTable()->setGroupId == setGroupId) {
            slot->SetEffect();
        }
    }
}

void InventoryPopup::CheckWeaponTypeSwapGuide(std::string_view weaponType) {
    // An unknown name makes find return the end, so the index equals the size of kWeaponTypes and
    // the check below leaves before a button is looked up.
    const auto index = std::ranges::find(kWeaponTypes, weaponType) - std::begin(kWeaponTypes);
    // Level 29 still gets the finger, level 30 no longer does.
    if (userData->playerData.level >= kStyleGuideLevel || index >= std::ssize(kWeaponTypes)) {
        return;
    }
    // The fingertip goes under the middle of the style's button.
    const Rect button = userWeaponTypeButtons[static_cast<size_t>(index)].Bounds();
    // Bounds and Position count from different origins, and this is the offset between them. With
    // bounds at 340 and a position of 100 it is 240, so a button centred on 500 needs a position
    // of 260. Working it out on each call keeps it right after the finger has been moved before.
    const Vec2 layoutPlace = weaponTypeGuideFingerTrans.Bounds().position - weaponTypeGuideFingerTrans.Position();
    weaponTypeGuideFingerTrans.SetPosition(Vec2{button.Centre().x, button.position.y + button.size.y} - layoutPlace);
    weaponTypeGuideFingerTrans.SetActive(true);
}

void InventoryPopup::UpdateUserWeaponButtons() {
    for (size_t i = 0; i < userWeaponTypeButtons.size(); ++i) {
        // Buttons and kWeaponTypes are matched by index, so both must list the styles in the same
        // order.
        userWeaponTypeButtons[i].SetSelected(kWeaponTypes[i] == CurrentStyle());
    }
}

void InventoryPopup::OnClickUserWeaponTypeButton(std::string_view weaponType) {
    // When the switch is turned down nothing happens, not even the touch sound.
    if (!SwitchWeaponStyle(*userData, weaponType)) {
        return;
    }
    PlaySound(eSound::Common_Normal_Touch);
    UpdateUserWeaponButtons();
    // The style decides which pieces count as worn and what the figures are, so both views are
    // rebuilt before the others are told of the switch.
    UpdateEquipSlotView_All();
    UpdateItemSlotView_All();
    CloseItemInfoPopup();
    StateSlots::actWeaponStyleSwitched(weaponType);
}

void InventoryPopup::OnClickAutoSell() {
    if (MaterialFilter{eMaterialSetting::SellSetting}.IsEmpty()) {
        ShowToast(CDataManager::GetStrExTableLocale(TextId::NothingTicked));
        return;
    }
    AutoSellCheckPopup& sale = OpenPopup<AutoSellCheckPopup>();
    sale.SetAutoSellCheckPopup();
    // Whether the filter matches anything is known only after the popup has made its selection, so
    // it is opened first and closed again if that came out empty. A filter with nothing ticked was
    // caught earlier, with its own message.
    if (sale.IsEmptyInsertItem()) {
        sale.CloseThis();
        ShowToast(CDataManager::GetStrExTableLocale(TextId::NothingToSell));
    }
}

bool InventoryPopup::OnBackButton() {
    // One press closes one thing, the sell settings before the item panel. False means that
    // neither was open and leaves the press to the caller.
    if (materialSettingPopup->OnBackButton()) {
        return true;
    }
    if (itemInfoPopup->Root().IsActiveSelf()) {
        CloseItemInfoPopup();
        return true;
    }
    return false;
}

void InventoryPopup::OnClickClose() {
    // A bag opened from the raid screen runs the action it was given, if any, and one from the
    // lobby refreshes the guide mission. One opened from the collection does neither and just
    // closes.
    if (inventoryOpenPosition == eInventoryOpenPosition::RaidCharacterSettingPopup && actCloseAction) {
        actCloseAction();
    } else if (inventoryOpenPosition == eInventoryOpenPosition::Lobby) {
        LobbyRefresh::actUpdateGuideMission();
    }
    InventoryBase::OnClickClose();
}

void InventoryPopup::OnClickDetailStatus() {
    PlaySound(eSound::Common_Normal_Touch);
    OpenPopup<CharacterStatusPopup>().SetCharacterStatusPopup();
}

} // namespace varnok

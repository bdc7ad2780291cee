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
#include "state/StateSlots.h"
#include "state/UserData.h"

namespace varnok {
namespace {

const std::string& CurrentStyle() {
    return CDataManager::userData().currentEquipmentTypeData.currentEquipmentType;
}

} // namespace

void InventoryPopup::SetInventoryPopup(eInventoryOpenPosition openPosition, Action closeAction) {
    SetInventoryBase(eInventoryState::Basic);
    inventoryOpenPosition = openPosition;
    actCloseAction = std::move(closeAction);

    actUpdateItemSlotView_All.Set(*this, [this] { UpdateItemSlotView_All(); });
    actEquipSlotView_All.Set(*this, [this] { UpdateEquipSlotView_All(); });
    actCloseItemInfoPopup.Set(*this, [this] { CloseItemInfoPopup(); });
    itemInfoPopup->actClose.Set(*this, [this] { CloseItemInfoPopup(); });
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
        slot->Clear();
    }
    userData->ClearAllEquipmentItem();
    const std::string& style = CurrentStyle();
    for (const ItemPtr& item : userData->liItemDatas) {
        if (item->equipmentState != style) {
            continue;
        }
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
    if (dynamic_cast<EquipSlot*>(&slot) == nullptr) {
        PlaySound(eSound::Common_Normal_Touch);
    }
    OpenItemInfoPopup(slot.GetItemData());
}

void InventoryPopup::OpenItemInfoPopup(const ItemPtr& item) {
    if (!item) {
        return;
    }
    equipInfoRoot.SetActive(false);
    itemInfoPopup->Root().SetActive(true);
    itemInfoPopup->SetItemInfo(item);
}

void InventoryPopup::CloseItemInfoPopup() {
    equipInfoRoot.SetActive(true);
    itemInfoPopup->Root().SetActive(false);
}

void InventoryPopup::UpdateUserWeaponButtons() {
    for (size_t i = 0; i < userWeaponTypeButtons.size(); ++i) {
        userWeaponTypeButtons[i].SetSelected(kWeaponTypes[i] == CurrentStyle());
    }
}

void InventoryPopup::OnClickUserWeaponTypeButton(std::string_view weaponType) {
    if (!SwitchWeaponStyle(*userData, weaponType)) {
        return;
    }
    PlaySound(eSound::Common_Normal_Touch);
    UpdateUserWeaponButtons();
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
    if (sale.IsEmptyInsertItem()) {
        sale.CloseThis();
        ShowToast(CDataManager::GetStrExTableLocale(TextId::NothingToSell));
    }
}

bool InventoryPopup::OnBackButton() {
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

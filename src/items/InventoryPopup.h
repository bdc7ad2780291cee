#pragma once

#include <array>
#include <string>

#include "engine/Slot.h"
#include "items/ItemInfoPopup.h"
#include "widgets/inventory/InventoryBase.h"
#include "widgets/panels/MaterialSettingPopup.h"

namespace varnok {

/// Where the bag was opened from, which decides what its close refreshes.
enum class eInventoryOpenPosition { Lobby, CollectionPopup, RaidCharacterSettingPopup };

/// The equipment bag: the grid, the worn set of the style in hand with its figures, the style switch, and the panel
/// of the item that was tapped.
class InventoryPopup : public InventoryBase {
public:
    using InventoryBase::InventoryBase;

    // Other screens reach the bag that opened last through these, and the base's two. They do nothing once it is gone.
    static inline Slot<void()> actCloseItemInfoPopup;
    /// Points a beginner at the style that a refused weapon needs.
    static inline Slot<void(std::string_view weaponType)> actCheckWeaponTypeSwapGuide;

    void SetInventoryPopup(eInventoryOpenPosition openPosition = eInventoryOpenPosition::Lobby,
                           Action closeAction = {});

    void UpdateItemSlotView_All() override;
    void UpdateEquipSlotView_All();
    void OnClickItemSlot(ItemSlot& slot) override;
    void CloseItemInfoPopup();
    /// A screen above the bag has changed the items: the open panel shows its item as it is now, or closes if the
    /// item has left the bag.
    void UpdateItemInfoPopup();
    /// The worn pieces of the item's set glow, once more than one of them is worn.
    void SetItemSetEffect(const ItemData& equipped);
    void OnClickUserWeaponTypeButton(std::string_view weaponType);
    void OnClickAutoSell();
    static void OnClickDetailStatus();
    void OnClickClose() override;
    bool OnBackButton() override;

protected:
    eSound popupOpenSoundType() const override { return eSound::Common_Popup_Open; }

private:
    void OpenItemInfoPopup(const ItemPtr& item);
    void UpdateSimpleCharacterStat();
    void UpdateUserWeaponButtons();
    void CheckWeaponTypeSwapGuide(std::string_view weaponType);

    Node equipInfoRoot{this, "equipInfoRoot"};
    Child<ItemInfoPopup> itemInfoPopup{this, "itemInfoPopup"};
    std::array<Child<EquipSlot>, 5> liEquipSlot{
        {{this, "equipSlot0"}, {this, "equipSlot1"}, {this, "equipSlot2"}, {this, "equipSlot3"}, {this, "equipSlot4"}}};
    Label attackValueText{this, "attackValueText"};
    Label defenseValueText{this, "defenseValueText"};
    Label hpValueText{this, "hpValueText"};
    Label mpValueText{this, "mpValueText"};
    Child<MaterialSettingPopup> materialSettingPopup{this, "materialSettingPopup"};
    Button materialSettingButton{this, "materialSettingButton", [this] {
                                     materialSettingPopup->SetMaterialSettingPopup(eMaterialSetting::SellSetting, 0);
                                     materialSettingPopup->Root().SetActive(true);
                                 }};
    Button autoSellButton{this, "autoSellButton", [this] { OnClickAutoSell(); }};
    Button detailStatusButton{this, "detailStatusButton", [] { OnClickDetailStatus(); }};
    std::array<Button, 4> userWeaponTypeButtons{{
        {this, "weaponSword", [this] { OnClickUserWeaponTypeButton("Sword"); }},
        {this, "weaponAxe", [this] { OnClickUserWeaponTypeButton("Axe"); }},
        {this, "weaponSpear", [this] { OnClickUserWeaponTypeButton("Spear"); }},
        {this, "weaponMace", [this] { OnClickUserWeaponTypeButton("Mace"); }},
    }};

    Node weaponTypeGuideFingerTrans{this, "weaponTypeGuideFingerTrans"};

    eInventoryOpenPosition inventoryOpenPosition = eInventoryOpenPosition::Lobby;
    Action actCloseAction;
};

} // namespace varnok

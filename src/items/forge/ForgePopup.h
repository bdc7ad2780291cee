#pragma once

#include "core/popups/CPopupBase.h"
#include "state/BattleSelection.h"
#include "widgets/GameBasicCoins.h"

namespace varnok {

/// The forge: the boxes of each main type of equipment, and composition.
class ForgePopup : public CPopupBase {
public:
    using CPopupBase::CPopupBase;

    void SetForgePopup();
    /// Opens the boxes of "Weapon", "Defense" or "Accessory"; any other type opens nothing.
    void OnClickGachaType(std::string_view itemType);
    void OnClickComposite(bool isActivate);
    /// Random or chosen composition.
    void OnClickCompositeType(eInventoryState inventoryState);

    void OnClickClose() override;
    /// Hides the composition's choice first.
    bool OnBackButton() override;

protected:
    eSound popupOpenSoundType() const override { return eSound::Common_Popup_Open; }

private:
    Child<GameBasicCoins> gameBasicCoins{this, "gameBasicCoins"};
    Button weaponButton{this, "weaponButton", [this] { OnClickGachaType("Weapon"); }};
    Button defenseButton{this, "defenseButton", [this] { OnClickGachaType("Defense"); }};
    Button accessoryButton{this, "accessoryButton", [this] { OnClickGachaType("Accessory"); }};
    Button compositeButton{this, "compositeButton", [this] { OnClickComposite(true); }};
    Node compositeSelectRoot{this, "compositeSelectRoot"};
    Button randomCompositeButton{this, "randomCompositeButton",
                                 [this] { OnClickCompositeType(eInventoryState::RandomComposite); }};
    Button selectCompositeButton{this, "selectCompositeButton",
                                 [this] { OnClickCompositeType(eInventoryState::SelectComposite); }};
};

} // namespace varnok

/*
 * Declares the wardrobe popup, whose widgets bind to the template by name and pass their taps to
 * its handlers. An opener calls SetCostumePopup, which spawns the tiles and chooses the style and
 * the costume that the handlers work on. The style is static and so shared by all instances, while
 * the costume id, the log name and the close action belong to one popup.
 */
#pragma once

#include <string>
#include <vector>

#include "core/popups/CPopupBase.h"
#include "lobby/costumes/CostumeUi.h"
#include "widgets/GameBasicCoins.h"

namespace varnok {

struct CostumeData;
struct CostumeTable;

/// Where the wardrobe was opened from, which decides what its close refreshes.
enum class eCostumeOpenPosition { Lobby, RaidCharacterSettingPopup, EventPopup };

/// The wardrobe: every costume, the four weapon styles that wear them, and the shown costume's price, bonus and
/// potential.
class CostumePopup : public CPopupBase {
public:
    using CPopupBase::CPopupBase;

    /// `closeAction` is what an opener other than the lobby redraws once the wardrobe closes.
    void SetCostumePopup(eCostumeOpenPosition openPosition = eCostumeOpenPosition::Lobby, Action closeAction = {});

    void OnClickUserWeaponTypeButton(const std::string& weaponType);
    void OnClickEquipment();
    void OnClickPurchase();
    void RedrawAfterPurchase();
    void OnClickCostumeSetInfo();
    // False makes the first roll and true a later one, each wired to a button of its own.
    void OnClickPotential(bool isReroll);
    void OnClickPotentialLock();
    void OnClickCostumePotentialRatePopup();

    void UpdateGameBasicCoins(bool, bool, bool, bool) override;
    void OnClickClose() override;
    bool OnBackButton() override;

    /// The style that the wardrobe shows; the player's own each time it opens.
    static inline std::string currentUserWeaponType = "Sword";

private:
    void ShowCostume(int costumeId);
    void ClearViewer();
    void UpdateCommonViewer();
    void UpdatePotentialPassive();
    void UpdateAll();
    void UpdateCostumePopupCharacter();

    Child<GameBasicCoins> coinBar{this, "gameBasicCoins"};
    List costumeList{this, "costumeList"};
    Button swordTab{this, "swordTab", [this] { OnClickUserWeaponTypeButton("Sword"); }};
    Button axeTab{this, "axeTab", [this] { OnClickUserWeaponTypeButton("Axe"); }};
    Button spearTab{this, "spearTab", [this] { OnClickUserWeaponTypeButton("Spear"); }};
    Button maceTab{this, "maceTab", [this] { OnClickUserWeaponTypeButton("Mace"); }};

    Label costumeNameText{this, "costumeNameText"};
    Label passiveText{this, "passiveText"};
    Label noCostumeHint{this, "noCostumeHint"};
    Button equipButton{this, "equipButton", [this] { OnClickEquipment(); }};
    Button purchaseButton{this, "purchaseButton", [this] { OnClickPurchase(); }};
    Button setButton{this, "setButton", [this] { OnClickCostumeSetInfo(); }};

    Node potentialRoot{this, "potentialRoot"};
    Label potentialText{this, "potentialText"};
    Node potentialEffect{this, "potentialEffect"};
    Button potentialOpenButton{this, "potentialOpenButton", [this] { OnClickPotential(false); }};
    Button potentialReOpenButton{this, "potentialReOpenButton", [this] { OnClickPotential(true); }};
    Button potentialLockButton{this, "potentialLockButton", [this] { OnClickPotentialLock(); }};
    Picture potentialLockIcon{this, "potentialLockIcon"};
    Button potentialRateButton{this, "potentialRateButton", [this] { OnClickCostumePotentialRatePopup(); }};

    Node ratePanel{this, "ratePanel"};
    Label rateText{this, "rateText"};
    Button rateCloseButton{this, "rateCloseButton", [this] { ratePanel.SetActive(false); }};

    // Points to the tiles spawned in costumeList, so that list must not be cleared without
    // clearing this as well.
    std::vector<CostumeUi*> tiles;
    // 0 while no costume has been shown. Any other value must have a record in the player's data.
    int currentCostumeId = 0;
    // Set along with the shown costume's name, so it matches currentCostumeId whenever a purchase
    // or a roll passes it on.
    std::string logValue_Name;
    eCostumeOpenPosition costumeOpenPosition = eCostumeOpenPosition::Lobby;
    // May be empty, and is run on closing only for an opener other than the lobby.
    Action actCloseAction;
};

} // namespace varnok

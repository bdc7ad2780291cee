/*
 * Opens the forge's draw boxes and the composite popup, with a small chooser, compositeSelectRoot,
 * in front of the latter. The chooser starts hidden and is hidden again before the composite popup
 * opens.
 */
#include "items/forge/ForgePopup.h"

#include "core/CSoundManager.h"
#include "core/popups/CPopupManager.h"
#include "items/forge/CompositePopup.h"
#include "items/forge/ItemGachaBoxPopup.h"
#include "rules/LobbyRefresh.h"
#include "rules/draws/ForgeDraws.h"

namespace varnok {

void ForgePopup::SetForgePopup() {
    compositeSelectRoot.SetActive(false);
    gameBasicCoins->UpdateGameBasicCoins(false, false, false, false);
}

void ForgePopup::OnClickGachaType(std::string_view itemType) {
    const std::optional<ForgeBoxIds> ids = FindForgeBoxIds(itemType);
    // An unknown item type is ignored without a sound or a popup.
    if (!ids) {
        return;
    }
    PlaySound(eSound::Common_Normal_Touch);
    OpenPopup<ItemGachaBoxPopup>().SetItemGameblePopup(itemType, ids->common1, ids->common10, ids->rare1, ids->epic1,
                                                       ids->epic10);
}

void ForgePopup::OnClickComposite(bool isActivate) {
    compositeSelectRoot.SetActive(isActivate);
}

void ForgePopup::OnClickCompositeType(eInventoryState inventoryState) {
    PlaySound(eSound::Common_Normal_Touch);
    OnClickComposite(false);
    OpenPopup<CompositePopup>().SetCompositePopup(inventoryState);
}

void ForgePopup::OnClickClose() {
    LobbyRefresh::actUpdateGuideMission();
    CPopupBase::OnClickClose();
}

// Back first closes the chooser and returns true, which keeps the forge itself open; with the
// chooser hidden it returns false and leaves the press to the caller.
bool ForgePopup::OnBackButton() {
    if (compositeSelectRoot.IsActiveSelf()) {
        OnClickComposite(false);
        return true;
    }
    return false;
}

} // namespace varnok

/*
 * Gives popups their shared closing path, opening sound and coin refresh. A tap on the close
 * button goes through the virtual OnClickClose, then CloseThis, to the popup manager, which takes
 * the popup off its stack and destroys it.
 */
#include "core/popups/CPopupBase.h"

#include "core/CSoundManager.h"
#include "core/popups/CPopupManager.h"

namespace varnok {

CPopupBase::CPopupBase(const WidgetSource& source) : Widget(source) {
    // The button is optional, so a template without one is left unbound.
    if (HasNode("closeButton")) {
        Button(this, "closeButton").OnClick([this] { OnClickClose(); });
    }
}

void CPopupBase::OnClickClose() {
    PlaySound(eSound::Common_Close_Touch);
    CloseThis();
}

void CPopupBase::CloseThis(const Action& callback) {
    CPopupManager::Instance().ClosePopup(*this, callback);
}

void CPopupBase::UpdateGameBasicCoins(bool isRiftPoint, bool isWeaponPoint, bool isRaidPoint, bool isEventPoint) {
    if (ICoinBar* bar = gameBasicCoins()) {
        bar->UpdateGameBasicCoins(isRiftPoint, isWeaponPoint, isRaidPoint, isEventPoint);
    }
}

void CPopupBase::OnFirstShown() {
    if (popupOpenSoundType() != eSound::None) {
        PlaySound(popupOpenSoundType());
    }
}

ICoinBar* CPopupBase::gameBasicCoins() const {
    // Looks at direct children only and returns the first bar; one nested deeper is not found and
    // gets no refresh.
    for (Object* child : Children()) {
        if (auto* bar = dynamic_cast<ICoinBar*>(child)) {
            return bar;
        }
    }
    return nullptr;
}

} // namespace varnok

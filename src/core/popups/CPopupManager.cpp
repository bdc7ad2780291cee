/*
 * Keeps the popups in two stacks, one for the interface and one for server notices, and closes
 * them in step with the coin displays. A new popup is held by the top one of its stack, or by the
 * layer's root when the stack is empty. The back key and the coin refresh look only at the
 * interface stack.
 */
#include "core/popups/CPopupManager.h"

#include <algorithm>

#include "core/scenes/CSceneManager.h"

namespace varnok {

void CPopupManager::ClosePopup(CPopupBase& popup, const Action& callback) {
    for (Stack* stack : {&m_uiPopupStack, &m_serverPopupStack}) {
        std::erase(*stack, Weak(popup));
    }
    popup.Destroy();
    UpdateGameBasicCoins();
    if (callback) {
        callback();
    }
}

void CPopupManager::CloseServerPopup(const Action& after) {
    if (CPopupBase* top = TryPop(m_serverPopupStack).Get()) {
        top->Destroy();
    }
    // Runs even when the stack held no popup.
    if (after) {
        after();
    }
}

void CPopupManager::CloseAllPopups() {
    while (CPopupBase* top = TryPop(m_uiPopupStack).Get()) {
        top->Destroy();
    }
    UpdateGameBasicCoins();
}

void CPopupManager::AllCloseInventyPopups() {
    const CPopupBase* asked = nullptr; // A screen that refuses to close is not asked for ever.
    // Closing goes through OnClickClose so that a screen's own override runs. The loop stops at
    // the first popup that is not an inventory screen, even if one lies beneath it.
    for (CPopupBase* top = GetPopup(); top && top != asked && top->IsInventoryScreen(); top = GetPopup()) {
        asked = top;
        top->OnClickClose();
    }
}

bool CPopupManager::IsOpenServerPopup() const {
    return std::ranges::any_of(m_serverPopupStack, &Weak<CPopupBase>::Get);
}

bool CPopupManager::OnBackButton() {
    CPopupBase* top = TryPeek(m_uiPopupStack).Get();
    if (!top || top->IsIgnoreBackButton()) {
        return false;
    }
    if (!top->OnBackButton()) {
        top->OnClickClose();
        UpdateGameBasicCoins();
    }
    return true;
}

void CPopupManager::UpdateGameBasicCoins() {
    if (CSceneManager::eNowScene() == eScene::LobbyScene) {
        actUpdateGameBasicCoins();
    }
    // Walks a copy, since a refresh that opened or closed a popup would change the stack and
    // invalidate the iterators.
    for (const Weak<CPopupBase>& popup : Stack(m_uiPopupStack)) {
        if (popup && popup->IsNecessaryUpdateCoins()) {
            popup->UpdateGameBasicCoins(false, false, false, false);
        }
    }
}

Node CPopupManager::HolderOn(Stack& stack, const Node& root, const Node& parent) {
    const CPopupBase* top = TryPeek(stack).Get();
    if (!top) {
        return root;
    }
    return parent ? parent : top->Root();
}

} // namespace varnok

/*
 * Listens for the back key only while the panel is enabled, and hides the panel when the key
 * arrives.
 */
#include "widgets/panels/BackKeyPanel.h"

#include "platform/CApplicationManager.h"

namespace varnok {

bool BackKeyPanel::OnBackButton() {
    // Read before closing, since the panel no longer counts as active afterwards and the result
    // would be false.
    const bool isShown = IsActiveInHierarchy();
    if (isShown) {
        OnClickClose();
    }
    return isShown;
}

void BackKeyPanel::OnEnabled() {
    // The application object may not exist, in which case there is nothing to register with.
    if (CApplicationManager* application = CApplicationManager::FindInstance()) {
        const auto handler = CApplicationManager::BackButtonHandler::Of<&BackKeyPanel::OnBackButton>(*this);
        application->AddBackButtonListener(*this, handler, false);
    }
}

void BackKeyPanel::OnDisabled() {
    if (CApplicationManager* application = CApplicationManager::FindInstance()) {
        application->RemoveBackButtonListener(*this);
    }
}

} // namespace varnok

/*
 * Refreshes badges by asking IsWaiting, keeping the answer and passing it to the `show` callback.
 */
#include "rules/badges/ContentUpdateState.h"

#include <algorithm>

namespace varnok {

void ContentUpdateStateBase::SetContentUpdateState() {
    isActivateUpdateState = IsWaiting();
    show(isActivateUpdateState);
}

void SpreadTab_Once::SetContentUpdateState() {
    for (const auto& badge : contentUpdateState_SpreadOnces) {
        badge->SetContentUpdateState();
    }
    // Must come after the loop: the tab's IsWaiting reads the answers its badges kept and does not
    // ask them anew.
    UpdateSpreadTabState();
}

void SpreadTab_Once::SetContentUpdateState_One(eLobbyContentStateType_Once kind) {
    for (const auto& badge : contentUpdateState_SpreadOnces) {
        if (badge->GetLobbyContentStateType_Once() == kind) {
            badge->SetContentUpdateState();
        }
    }
    UpdateSpreadTabState();
}

bool SpreadTab_Once::IsWaiting() const {
    // With no badges inside, this is false and the tab's mark stays hidden.
    return std::ranges::any_of(contentUpdateState_SpreadOnces, &ContentUpdateState_Once::IsActivateUpdateState);
}

} // namespace varnok

/*
 * Passes refresh requests on to the badges it holds, in three groups: periodic ones, the fold-out
 * menu with its contents, and single badges outside the menu. Each badge then decides for itself
 * whether to show.
 */
#include "rules/badges/CContentUpdateStateManager.h"

#include <algorithm>

#include "engine/Engine.h"

namespace varnok {

CContentUpdateStateManager& CContentUpdateStateManager::Instance() {
    CContentUpdateStateManager* manager = FindInstance();
    // Asking for the manager can therefore add an object to the current scene.
    return manager ? *manager : Engine::Instance().Scene().Add<CContentUpdateStateManager>();
}

void CContentUpdateStateManager::UpdateContentUpdateState_Period() {
    for (const auto& badge : contentUpdateState_Periods) {
        badge->SetContentUpdateState();
    }
}

void CContentUpdateStateManager::UpdateContentUpdateState_SpreadOnces() {
    // Empty until AddSpreadTab is called; a refresh before that does nothing.
    if (contentUpdateState_SpreadOnces) {
        contentUpdateState_SpreadOnces->SetContentUpdateState();
    }
}

void CContentUpdateStateManager::UpdateContentUpdateState_SpreadOnces(eLobbyContentStateType_Once kind) {
    if (contentUpdateState_SpreadOnces) {
        contentUpdateState_SpreadOnces->SetContentUpdateState_One(kind);
    }
}

void CContentUpdateStateManager::UpdateContentUpdateState_NonSpreadOnces() {
    for (const auto& badge : contentUpdateState_NonSpreadOnces) {
        badge->SetContentUpdateState();
    }
}

void CContentUpdateStateManager::UpdateContentUpdateState_NonSpreadOnces(eLobbyContentStateType_Once kind) {
    const auto badge = std::ranges::find(contentUpdateState_NonSpreadOnces, kind,
                                         &ContentUpdateState_Once::GetLobbyContentStateType_Once);
    // A kind with no badge here is ignored, so callers need not know which badges the scene has.
    if (badge != contentUpdateState_NonSpreadOnces.end()) {
        (*badge)->SetContentUpdateState();
    }
}

// Covers the menu and the single badges; the periodic ones are refreshed only by
// UpdateContentUpdateState_Period.
void CContentUpdateStateManager::UpdateContentUpdateState_Once_All() {
    UpdateContentUpdateState_SpreadOnces();
    UpdateContentUpdateState_NonSpreadOnces();
}

} // namespace varnok

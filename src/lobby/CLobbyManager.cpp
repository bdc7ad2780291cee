/*
 * Sets up the lobby overlay first, then runs the periodic badge update and the one-time update of
 * all badges.
 */
#include "lobby/CLobbyManager.h"

#include "rules/badges/CContentUpdateStateManager.h"

namespace varnok {

void CLobbyManager::InitLobby() {
    uiLobby->InitLobby();
    CContentUpdateStateManager& badges = CContentUpdateStateManager::Instance();
    badges.UpdateContentUpdateState_Period();
    badges.UpdateContentUpdateState_Once_All();
}

} // namespace varnok

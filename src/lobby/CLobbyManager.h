#pragma once

#include "lobby/overlay/Ui_Lobby.h"

namespace varnok {

/// Starts the overlay that a scene's template holds as `uiLobby`, and its badges.
class CLobbyManager {
public:
    explicit CLobbyManager(Widget* scene) : uiLobby(scene, "uiLobby") {}

    void InitLobby();

private:
    Child<Ui_Lobby> uiLobby;
};

} // namespace varnok

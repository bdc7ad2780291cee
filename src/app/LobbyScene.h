#pragma once

#include <optional>
#include <string>

#include "core/scenes/SceneBase.h"
#include "lobby/CLobbyManager.h"

namespace varnok {

/// The lobby's controller. Its entry is a chain of popups, each of which starts the next when it is done: the
/// nickname, the offline reward, the rewards for new levels, new pets, and the story that follows the guide.
class LobbyScene : public SceneBase {
public:
    using SceneBase::SceneBase;

    eScene scene() const override { return eScene::LobbyScene; }
    bool OnBackButton() override;

    static void OnClickDPSTestScene();

protected:
    void OnFirstShown() override;

private:
    /// False when the server would not say; the player is then looking at an error popup.
    static bool GetNickName();
    void SetNickName();
    void InitLobby();
    static void WelcomeHero();

    /// Once for a login, and else only its inner part.
    void UpdateOpenPopupState();
    void UpdateOpenPopupStateInner();

    CLobbyManager lobbyManager{this};
};

} // namespace varnok

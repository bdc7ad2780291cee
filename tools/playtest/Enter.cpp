#include "core/popups/CPopupManager.h"
#include "core/scenes/CSceneManager.h"
#include "tools/playtest/Playtest.h"

namespace varnok {

void Playtest::Enter() {
    WaitFor("the lobby", [] { return CSceneManager::eNowScene() == eScene::LobbyScene; });
}

} // namespace varnok

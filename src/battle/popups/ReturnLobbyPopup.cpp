#include "battle/popups/ReturnLobbyPopup.h"

#include "core/CSoundManager.h"
#include "core/popups/CIndicatorManager.h"
#include "core/scenes/CSceneManager.h"
#include "engine/Time.h"

namespace varnok {
namespace {

/// On real time, since a pause of the application may stop the game's again while taps are held back.
Routine RestartStage() {
    constexpr float kRestartSeconds = 1;
    CIndicatorManager::Instance().OpenLoading(true);
    co_await RealSeconds(kRestartSeconds);
    CIndicatorManager::Instance().CloseLoading();
    Time::SetTimeScale(1);
    CSceneManager::Instance().ChangeScene(eScene::StageScene);
}

} // namespace

void ReturnLobbyPopup::OnCreated() {
    // A battle that is fading out must not hand a stopped clock to the next scene.
    if (CSceneManager::eNowScene() != eScene::None) {
        Time::SetTimeScale(0);
    }
}

void ReturnLobbyPopup::OnClickReturnLobby() {
    LeaveBattle();
    CSceneManager::Instance().ChangeScene(eScene::LobbyScene);
}

void ReturnLobbyPopup::OnClickRestart() {
    const eScene scene = CSceneManager::eNowScene();
    if (scene == eScene::RaidScene) {
        LeaveBattle();
        CSceneManager::Instance().ChangeScene(scene);
    } else if (scene == eScene::StageScene) {
        LeaveBattle();
        // The menu cannot own this wait: opened over a banner, it goes when that banner ends.
        CSceneManager::Instance().Start(RestartStage());
    }
}

void ReturnLobbyPopup::OnClickClose() {
    PlaySound(eSound::Common_Normal_Touch);
    Time::SetTimeScale(1);
    CPopupBase::OnClickClose();
}

void ReturnLobbyPopup::LeaveBattle() {
    PlaySound(eSound::Common_Normal_Touch);
    CSoundManager::Instance().StopSound(eSound::Stage_Flymove_Wind);
    Time::SetTimeScale(1);
    actStopGame();
}

} // namespace varnok

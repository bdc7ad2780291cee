#pragma once

#include "core/popups/CommonTextPopup.h"
#include "core/scenes/SceneBase.h"
#include "engine/Time.h"
#include "lobby/overlay/Ui_Lobby.h"
#include "platform/CApplicationManager.h"
#include "rules/badges/CContentUpdateStateManager.h"
#include "rules/guide/CGuideMissionManager.h"
#include "rules/missions/CMissionManager.h"
#include "rules/titles/CVarnokTitleManager.h"
#include "sdk/SdkBridge.h"
#include "tests/widgets/PlayerScreenTest.h"

namespace varnok {

/// The lobby's overlay and the screens behind its buttons, without the popups of a lobby entry.
class OverlayFixture : public PlayerScreenTest {
protected:
    struct BareLobbyScene : SceneBase {
        using SceneBase::SceneBase;
        eScene scene() const override { return eScene::LobbyScene; }
    };

    OverlayFixture() {
        Spawn<BareLobbyScene>(Node::Of(Layer::Scene), "LobbyScenery");
        engine.Kept().Add<SdkBridge>(SdkOptions{.serverAddress = guest.companion.Address()});
        engine.Kept().Add<CApplicationManager>();
        engine.Kept().Add<CGuideMissionManager>();
        engine.Kept().Add<CMissionManager>();
        engine.Kept().Add<CVarnokTitleManager>();
        CDataManager::SetNickName("Wandering Crane");
        Speak(LanguageState::English);
    }

    static void Speak(LanguageState language) {
        SetCurrentLanguage(language);
        CSpriteManager::Instance().ResetBindingSprites();
    }

    /// A new overlay, at that step of the guide and that far into it.
    void EnterAt(int step, int progress = 0) {
        user().guideMissionData.guideMissionNumber = step;
        user().guideMissionData.activateCount = progress;
        CPopupManager::Instance().CloseAllPopups();
        if (lobby) {
            lobby->Destroy();
            CContentUpdateStateManager::Instance().Destroy();
            Step();
        }
        lobby = &Spawn<Ui_Lobby>(Node::Of(Layer::Scene));
        lobby->InitLobby();
        CContentUpdateStateManager::Instance().UpdateContentUpdateState_Once_All();
        Step();
    }

    void Pass(float seconds) { Step(static_cast<int>(seconds * kStepsPerSecond)); }

    void Tap(std::string_view path) {
        screen.Tap(path);
        Pass(0.5f);
    }

    /// The text of the toast that a tap brings, which has gone again afterwards. Empty if there was none.
    std::string ToastOfTap(std::string_view path) {
        screen.Tap(path);
        const auto& toasts = CommonTextPopup::Instances();
        const std::string text = toasts.empty() ? "" : toasts.back()->text();
        Pass(1.5f);
        return text;
    }

    Ui_Lobby* lobby = nullptr;
};

} // namespace varnok

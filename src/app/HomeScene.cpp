/*
 * Runs the title from its first showing to the login. A coroutine sets up network and platform
 * behind a loading popup, then either asks the player to sign in or enables the start button. The
 * button and a completed sign-in both end in LogIn, and what follows the login is not this scene's
 * work.
 */
#include "app/HomeScene.h"

#include "core/CSpriteManager.h"
#include "core/popups/CPopupManager.h"
#include "core/popups/LoadingPopup.h"
#include "data/CDataManager.h"
#include "data/TextIds.h"
#include "net/ZRNetManager.h"
#include "platform/CAdManager.h"
#include "platform/CApplicationManager.h"
#include "platform/CCorvexManager.h"

namespace varnok {
namespace {

void LogIn() {
    ZRNetManager::Instance().Login(CCorvexManager::Identity());
}

} // namespace

void HomeScene::SetGameStartButton(bool isActive) {
    // The call is static, so there may be no title scene to act on.
    if (const HomeScene* title = FindInstance()) {
        title->gameStartButton.SetActive(isActive);
    }
}

void HomeScene::OnClickGameStart() {
    // The button goes off before anything is sent, so that a second click cannot start a second
    // login.
    SetGameStartButton(false);
    CCorvexManager::IsSigned() ? LogIn() : ShowSignIn();
}

void HomeScene::SetVersionText(int versionDetail) {
    // An index outside the range falls back to 0, which makes clicks on the version go round: with
    // three details, 0, 1 and 2 are followed by 0.
    const bool exists = 0 <= versionDetail && versionDetail < CApplicationManager::VersionDetailCount();
    m_versionDetail = exists ? versionDetail : 0;
    versionText.SetText(CApplicationManager::GetVersionText(m_versionDetail));
}

void HomeScene::OnFirstShown() {
    SceneBase::OnFirstShown();
    localeImgTitleName.SetSprite(CSpriteManager::GetTitleSprites("Title_Logo"));
    versionText.SetText("Ver. " + Device::ApplicationVersion());
    SetGameStartButton(false);
    Start(GameStartCoroutine());
}

Routine HomeScene::GameStartCoroutine() {
    // Held weakly because the popup may be gone by the time the awaits below have finished; hence
    // the test before it is closed.
    const Weak<LoadingPopup> loading = OpenPopup<LoadingPopup>();
    loading->SetLoadingText(CDataManager::GetStrDefTableLocale(BuiltinId::PleaseWait));

    co_await ZRNetManager::Instance().InitializeCoroutine();
    // The platform's setup comes before the automatic sign-in, which in turn comes before
    // NeedShowSignIn is read at the end.
    co_await CCorvexManager::Instance().SetupCoroutine(CCorvexManager::IsSetup);
    if (CCorvexManager::IsAutoSignIn) {
        co_await CCorvexManager::Instance().AutoLoginCoroutine();
    }
    CAdManager::Instance().LoadRewardVideo();

    if (loading) {
        loading->CloseThis();
    }
    CCorvexManager::NeedShowSignIn ? ShowSignIn() : SetGameStartButton(true);
}

void HomeScene::ShowSignIn() {
    CCorvexManager::ShowSignIn(WhileAlive([](const PlatformPlayer&) { LogIn(); }));
}

} // namespace varnok

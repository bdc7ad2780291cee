#pragma once

#include "core/scenes/SceneBase.h"
#include "engine/Singleton.h"

namespace varnok {

/// The title: it sets up the platform, signs the player in, and sends the login that starts the load.
class HomeScene : public SceneBase, public Singleton<HomeScene> {
public:
    using SceneBase::SceneBase;

    eScene scene() const override { return eScene::HomeScene; }

    /// Does nothing in another scene.
    static void SetGameStartButton(bool isActive);

    void OnClickGameStart();
    void OnClickVersion() { SetVersionText(m_versionDetail + 1); }
    void SetVersionText(int versionDetail);

protected:
    void OnFirstShown() override;

private:
    Routine GameStartCoroutine();
    void ShowSignIn();

    Button gameStartButton{this, "gameStartButton", [this] { OnClickGameStart(); }};
    Button versionButton{this, "versionButton", [this] { OnClickVersion(); }};
    Label versionText{this, "versionText"};
    Picture localeImgTitleName{this, "localeImgTitleName"};

    int m_versionDetail = 0;
};

} // namespace varnok

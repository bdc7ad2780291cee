/*
 * Makes each new scene controller the current one on creation; on first showing it sets the
 * indicators' camera and hides the development label, if the template has one.
 */
#include "core/scenes/SceneBase.h"

#include "core/popups/CIndicatorManager.h"
#include "core/scenes/CSceneManager.h"

namespace varnok {

void SceneBase::OnCreated() {
    CSceneManager::Instance().SetScene(*this);
}

void SceneBase::OnFirstShown() {
    CIndicatorManager::Instance().SetCamera();
    if (HasNode("devBuildText")) {
        Node(this, "devBuildText").SetActive(false);
    }
}

} // namespace varnok

/*
 * Holds a weak reference to the current scene's controller, which also tells whether a change may
 * start. Leaving a scene runs its CleanUp and empties the reference, and the next controller fills
 * it again through SetScene. A restart leaves the same way but loads at once, without the fade.
 */
#include "core/scenes/CSceneManager.h"

#include "core/scenes/SceneBase.h"
#include "core/scenes/SceneFade.h"
#include "engine/Engine.h"
#include "engine/Tween.h"
#include "engine/services/Preferences.h"

namespace varnok {
namespace {

constexpr float kFadeSeconds = 0.7f;

} // namespace

void CSceneManager::Initialize() {
    Engine& engine = Engine::Instance();
    engine.sceneChanged.Add(engine, OnActiveSceneChanged);
}

eScene CSceneManager::eNowScene() {
    const CSceneManager* manager = FindInstance();
    return manager && manager->refScene ? manager->refScene->scene() : eScene::None;
}

void CSceneManager::ChangeScene(eScene scene) {
    if (!refScene) {
        return;
    }
    LeaveScene();
    SceneFade::LoadBehindFade(ToDesc(scene), kFadeSeconds);
}

void CSceneManager::RestartGame() {
    LeaveScene();
    tween::KillAll();
    // The scale is set on the engine and not on the scene, so a game left while slowed or stopped
    // would otherwise start again that way.
    Engine::Instance().SetTimeScale(1);
    Engine::Instance().LoadScene(ToDesc(eScene::StartScene));
}

void CSceneManager::SetScene(SceneBase& scene) {
    refScene = scene;
}

void CSceneManager::OnActiveSceneChanged() {
    Prefs().Save();
    Engine::Instance().GetDisplay().ReleaseUnusedAssets();
    actCheckMaintenance();
}

void CSceneManager::LeaveScene() {
    if (refScene) {
        refScene->CleanUp();
    }
    refScene = nullptr;
}

} // namespace varnok

#pragma once

#include "core/scenes/eScene.h"
#include "engine/Object.h"
#include "engine/Singleton.h"
#include "engine/Slot.h"

namespace varnok {

class SceneBase;

/// Knows the current scene, changes it behind a fade, and restarts the game.
class CSceneManager : public Object, public Singleton<CSceneManager> {
public:
    /// Installs what happens on every scene change. Once for an engine, after its first scene has loaded.
    static void Initialize();

    /// None during the boot scene, and from the start of a change until the next scene is made.
    static eScene eNowScene();

    /// Does nothing while another change is under way.
    void ChangeScene(eScene scene);

    /// Loads the boot scene, which rebuilds every manager.
    void RestartGame();

    void SetScene(SceneBase& scene);
    SceneBase* GetCurrentScene() const { return refScene.Get(); }

    /// Asks the platform for a maintenance check, if it is set up.
    static inline Slot<void()> actCheckMaintenance;

protected:
    void OnCreated() override { KeepAcrossScenes(); }

private:
    static void OnActiveSceneChanged();
    void LeaveScene();

    Weak<SceneBase> refScene;
};

} // namespace varnok

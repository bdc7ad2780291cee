#pragma once

#include "battle/field/CStageManager.h"
#include "battle/fighters/Player.h"
#include "battle/overlay/Ui_Game.h"
#include "battle/pets/CPetManager.h"
#include "core/scenes/SceneBase.h"
#include "widgets/effects/CameraShake.h"

namespace varnok {

/// The scene of every battle but the raid: it starts the selected stage, keeps its clock, and leads to its result.
class StageScene : public SceneBase {
public:
    explicit StageScene(const WidgetSource& source);

    /// Fills the scene that is being loaded.
    static void Build();

    eScene scene() const override { return eScene::StageScene; }
    bool OnBackButton() override;
    void OnApplicationPause() override;

    // What comes before and after a battle. While one of the first two is empty, the scene goes on without it.

    /// Shows the stage's name and element, and then calls `start`.
    static inline Slot<void(const std::string& stageNameId, const std::string& stageAttribute, Action start)>
        actOpenStartBanner;
    /// Plays a story scene that the player has not seen, turning its pages itself, and then calls `next`.
    static inline Slot<void(const std::string& cutSceneId, Action next)> actPlayCutScene;
    /// A loss of any kind. A win opens the result of its kind, `StageKind::screens().openResult`.
    static inline Slot<void()> actOpenFailPopup;

    Child<Ui_Game> ui_Game{this, "ui_Game"};
    Child<PreviewWaveAttribute> previewWaveAttribute{this, "previewWaveAttribute"};
    World& world = Add<World>(Node::Of(Layer::World));
    CameraShake& cameraShake = Add<CameraShake>(world.MainCamera());
    CStageManager& stageManager = world.Add<CStageManager>(*previewWaveAttribute);
    Player& player = world.Add<Player>();
    CPetManager& petManager = world.Add<CPetManager>();

    int clearTime = 0; ///< Whole seconds since the scene began.

protected:
    void OnFirstShown() override;
    void OnFrame() override;

private:
    void OpenStartBanner();
    Routine StageClearRemainTimeAsync(int remainTime);

    void SetStageClear();
    Routine ShowClear(bool isLevelUp);
    void ShowLevelUp(bool isLevelUp);
    void OpenClearPopup() const;
    static Routine SetStageFail();
    static Routine StandBy();

    bool isGameOver = true; ///< Also until the battle has been set up.
};

} // namespace varnok

/*
 * Leads a stage from setup to its result. OnFirstShown prepares the battle and starts the clock,
 * and OnFrame then asks CGameManager each frame whether it is over before letting it go on. A win
 * passes through an optional cut scene and level-up to the result popup, or goes straight there,
 * depending on the kind of stage; a loss waits briefly and opens the fail popup. The scene's own
 * isGameOver closes all of this off once an outcome is taken up.
 */
#include "battle/StageScene.h"

#include "battle/CGameManager.h"
#include "battle/popups/AppearBossDirectionPopup.h"
#include "battle/popups/LevelUpPopup_InGame.h"
#include "battle/popups/ReturnLobbyPopup.h"
#include "core/popups/CPopupManager.h"
#include "data/CDataManager.h"
#include "engine/Engine.h"
#include "engine/Time.h"
#include "state/UserData.h"

namespace varnok {
namespace {

constexpr Vec2 kHeroPlace{-3, MapView::kGroundY};
constexpr float kStandBySeconds = 0.1f;

// A cut scene is due only on a normal stage, and only if it is in the table and the player's
// record of it is still unchecked. With no record it is not shown.
bool IsCutSceneDue(const StageTable& row) {
    const CutSceneData* record = CDataManager::userData().dicCutSceneDatas.Find(row.stageCutSceneId);
    return CurrentStageKind().type == eStageBattleType::NormalStage &&
           CDataManager::dicCutSceneTable.Find(row.stageCutSceneId) && record && !record->isCheck;
}

} // namespace

StageScene::StageScene(const WidgetSource& source) : SceneBase(source) {
    player.SetPosition(kHeroPlace);
    petManager.SetPosition(kHeroPlace);
}

void StageScene::Build() {
    // Added before the scene, whose first showing can already open a popup through it.
    Engine::Instance().Scene().Add<CPopupManager>();
    Spawn<StageScene>(Node::Of(Layer::Scene));
}

bool StageScene::OnBackButton() {
    // Leaving through the menu would drop a result that is not saved yet.
    if (!isGameOver) {
        OpenPopup<ReturnLobbyPopup>();
    }
    return true;
}

// A pause while the menu is already open does not open a second one.
void StageScene::OnApplicationPause() {
    if (!isGameOver && !CPopupManager::Instance().IsOpenPopup<ReturnLobbyPopup>()) {
        OpenPopup<ReturnLobbyPopup>();
    }
}

void StageScene::OnFirstShown() {
    SceneBase::OnFirstShown();
    CGameManager& game = CGameManager::Instance();
    // Must precede the next two calls: the display takes the stats worked out here, and SetGame
    // hands them to the hero.
    game.InitGame(world.MainCamera(), cameraShake);
    ui_Game->InitGameUi(game.characterStatus);
    game.SetGame(player, stageManager, petManager, *ui_Game->skillManager, *ui_Game->dynamicBuffManager,
                 *ui_Game->rewardBuffManager);
    isGameOver = false;
    // Must follow SetGame, which clears the start flag and sets the stage whose name is shown.
    // With no banner the battle starts at once, and a later SetGame would undo that.
    OpenStartBanner();

    const int limit = CGameManager::GetStageClearRemainTime();
    ui_Game->SetStageClearRemianTime(limit != StageKind::kNoTimeLimit);
    Start(StageClearRemainTimeAsync(limit));
}

void StageScene::OnFrame() {
    if (isGameOver || Time::DeltaTime() == 0) {
        return;
    }
    CGameManager& game = CGameManager::Instance();
    // Asked before the update, so what happened in the last frame is judged before anyone acts
    // again.
    game.CheckEndGame();
    // A win is tested first, so if the clock runs out just as the stage ends, and the hero lives,
    // the stage is still cleared.
    if (game.isGameFinish) {
        SetStageClear();
    } else if (game.isGameOver) {
        isGameOver = true;
        Start(SetStageFail());
    } else {
        game.DoUpdate(Time::DeltaTime());
    }
}

void StageScene::OpenStartBanner() {
    const Action start = WhileAlive([] { CGameManager::Instance().SetGameStart(true); });
    if (actOpenStartBanner) {
        actOpenStartBanner(stageManager.GetStageNameId(), stageManager.GetStageAttribute(), start);
    } else {
        start();
    }
}

// With a limit of 60 the display is updated for 0 to 59 seconds gone, and the battle is lost after
// the sixtieth wait. Without a limit the loop has no end and only counts clearTime for the result.
// A loss reported after the outcome is settled changes nothing, as OnFrame no longer looks.
Routine StageScene::StageClearRemainTimeAsync(int remainTime) {
    const bool isTimed = remainTime != StageKind::kNoTimeLimit;
    while (!isTimed || clearTime < remainTime) {
        if (isTimed) {
            ui_Game->UpdateStageClearRemainTime(remainTime, clearTime);
        }
        co_await Seconds(1);
        ++clearTime;
    }
    CGameManager::Instance().SetLackOfClearTimeEndGame();
}

void StageScene::SetStageClear() {
    const StageKind& kind = CurrentStageKind();
    if (kind.type == eStageBattleType::DPSTestStage) {
        return;
    }
    // Set before anything opens, so the next frame cannot grant the win a second time.
    isGameOver = true;
    if (kind.resultWaitsForBoss) {
        const int64_t experience =
            kind.ClearExperience(CDataManager::userData(), BattleSelection::Instance().currentStage);
        // The experience is added now, before any waiting; what AddExp returns decides whether the
        // level-up is shown. With 0 experience AddExp is not called at all.
        Start(ShowClear(experience > 0 && CDataManager::userData().playerData.AddExp(experience)));
        return;
    }
    // A result that opened over the announcement would go with it, before its reward was saved.
    if (auto* announcement = CPopupManager::Instance().GetPopup<AppearBossDirectionPopup>()) {
        announcement->CloseThis();
    }
    OpenClearPopup();
}

Routine StageScene::ShowClear(bool isLevelUp) {
    co_await StandBy();
    const StageTable& row = CurrentStageRow();
    if (actPlayCutScene && IsCutSceneDue(row)) {
        actPlayCutScene(row.stageCutSceneId, WhileAlive([this, isLevelUp] { ShowLevelUp(isLevelUp); }));
    } else {
        ShowLevelUp(isLevelUp);
    }
}

void StageScene::ShowLevelUp(bool isLevelUp) {
    if (!isLevelUp) {
        OpenClearPopup();
        return;
    }
    constexpr BurstMotion kPillar{.seconds = 1, .fromScale = {0.6f, 0.6f}, .fadesFrom = 0.7f};
    player.Add<Burst>(DrawOrder::kBehindFighters).Play("Effect/LevelUp", kPillar, {});
    // The result is opened from the popup's callback, so it does not compete with the level-up.
    OpenPopup<LevelUpPopup_InGame>().SetLevelUpPopup(CDataManager::userData().playerData.level,
                                                     WhileAlive([this] { OpenClearPopup(); }));
}

void StageScene::OpenClearPopup() const {
    CurrentStageKind().screens().openResult(static_cast<float>(clearTime));
}

Routine StageScene::SetStageFail() {
    co_await StandBy();
    actOpenFailPopup();
}

// Waits at least once, then looks every 0.1 second until the boss announcement is gone: closed
// after 0.25 seconds, it lets the result through at about 0.3.
Routine StageScene::StandBy() {
    do {
        co_await Seconds(kStandBySeconds);
    } while (CPopupManager::Instance().IsOpenPopup<AppearBossDirectionPopup>());
}

} // namespace varnok

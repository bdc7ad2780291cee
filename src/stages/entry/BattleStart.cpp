/*
 * Turns the choice made in a tab into a battle: it stores the stage in the shared battle
 * selection, sends the hero off, reports the guide mission and closes the popups.
 */
#include "stages/entry/BattleStart.h"

#include "core/popups/CPopupManager.h"
#include "core/scenes/CSceneManager.h"
#include "rules/LobbyRefresh.h"
#include "rules/guide/CGuideMissionManager.h"
#include "rules/stages/StageKinds.h"

namespace varnok {

eScene BattleSceneOf(eStageBattleType type) {
    return DescriptionOf(type).IsOnStageField() ? eScene::StageScene : eScene::RaidScene;
}

void BattleStart::Run() const {
    BattleSelection& selection = BattleSelection::Instance();
    // Filled before the scene can change, which happens at once when no one handles the leaving.
    selection.currentStage = stageId;
    selection.stageBattleType = type;
    if (const auto counter = DescriptionOf(type).repeatCount) {
        selection.*counter = repeatCount;
    }

    if (!leaderWeaponType.empty() && actDressLobbyHero) {
        actDressLobbyHero(leaderWeaponType);
    }
    // The type is copied, because the callback may run after this BattleStart, which can be a
    // temporary, is gone.
    const Action changeScene = [type = type] { CSceneManager::Instance().ChangeScene(BattleSceneOf(type)); };
    if (actLeaveLobby) {
        actLeaveLobby(changeScene);
    } else {
        changeScene();
    }
    if (!guideMission.empty()) {
        // An explicit 0 counts as given and is reported as 0.
        CGuideMissionManager::Instance().CheckGuideMission(guideMission, guideObjectId.value_or(stageId));
    }
    CPopupManager::Instance().CloseAllPopups();
    LobbyRefresh::actUiLockPanelOnOff(true);
}

} // namespace varnok

#include "stages/entry/BattleStart.h"

#include "core/popups/CPopupManager.h"
#include "core/scenes/CSceneManager.h"
#include "rules/LobbyRefresh.h"
#include "rules/guide/CGuideMissionManager.h"
#include "rules/stages/StageKinds.h"

namespace varnok {

void BattleStart::Run() const {
    BattleSelection& selection = BattleSelection::Instance();
    selection.currentStage = stageId;
    selection.stageBattleType = type;
    if (const auto counter = StageKindOf(type).repeatCount) {
        selection.*counter = repeatCount;
    }

    const Action changeScene = [] { CSceneManager::Instance().ChangeScene(eScene::StageScene); };
    if (actLeaveLobby) {
        actLeaveLobby(changeScene);
    } else {
        changeScene();
    }
    if (!guideMission.empty()) {
        CGuideMissionManager::Instance().CheckGuideMission(guideMission, guideObjectId.value_or(stageId));
    }
    CPopupManager::Instance().CloseAllPopups();
    LobbyRefresh::actUiLockPanelOnOff(true);
}

} // namespace varnok

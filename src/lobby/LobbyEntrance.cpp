/*
 * Takes the player from an entrance to its screen: the lock is tested, the screen opened, the
 * guide told, and a cut scene offered. The profile and the field have steps of their own and do
 * not go through Enter.
 */
#include "lobby/LobbyEntrance.h"

#include "core/CSoundManager.h"
#include "core/popups/CommonTextPopup.h"
#include "data/CDataManager.h"
#include "rules/CGameUtils.h"
#include "rules/guide/CGuideMissionManager.h"
#include "rules/stages/FieldEntry.h"
#include "state/UserData.h"
#include "widgets/CutScenePopup.h"

namespace varnok {

void LobbyEntrance::Enter(const ScreenSubject& subject) const {
    if (PassLock()) {
        Visit(subject);
        TellStory();
    }
}

bool LobbyEntrance::PassLock() const {
    // An entrance without a key is open to all; otherwise the test shows its own toast on refusal.
    return !unlockKey || CGameUtils::IsPossibleUnlockContents(unlockKey, true);
}

void LobbyEntrance::Visit(const ScreenSubject& subject) const {
    OpenLobbyScreen(screen, subject);
    if (guideAction) {
        const int objectId = isBuilding ? BattleSelection::Instance().currentStage : CGuideMissionManager::kAnyObject;
        CGuideMissionManager::Instance().CheckGuideMission(guideAction, objectId);
    }
}

void LobbyEntrance::TellStory() const {
    const int step = CGuideMissionManager::guideMissionData().guideMissionNumber;
    // Without a step key the cut scene is offered on each visit; with one, only while the guide's
    // mission number equals that constant.
    if (cutScene && (!cutSceneStepKey || step == CDataManager::GetConst(cutSceneStepKey))) {
        CutScenePopup::CheckCutScene(cutScene);
    }
}

void Entrance::EnterProfile() {
    PlaySound(eSound::Common_Normal_Touch);
    CGuideMissionManager::Instance().CheckGuideMission("Lobby_Profile");
    OpenLobbyScreen(eLobbyScreen::CharacterStatus);
}

bool Entrance::EnterField() {
    const UserData& userData = CDataManager::userData();
    // The hero's own refusal comes before the unlock test, so its toast is the one shown when both
    // would refuse.
    if (const std::optional<GoToRefusal> refusal = FindFieldRefusal(userData)) {
        ShowToast(refusal->refusal.GetMessage(), refusal->seconds);
        return false;
    }
    const bool isBeforeFirstClear = userData.stageData.normalPossibleStage == 1;
    if (!CGameUtils::IsPossibleUnlockContents(ContentsUnlockKey::Unlock_Lobby_Field, true, isBeforeFirstClear)) {
        return false;
    }
    OpenLobbyScreen(eLobbyScreen::BattleEntry);
    return true;
}

} // namespace varnok

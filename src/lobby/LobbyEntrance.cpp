#include "lobby/LobbyEntrance.h"

#include <algorithm>

#include "base/Format.h"
#include "core/CSoundManager.h"
#include "core/define/Names.h"
#include "core/popups/CommonTextPopup.h"
#include "data/CDataManager.h"
#include "data/TextIds.h"
#include "rules/CGameUtils.h"
#include "rules/guide/CGuideMissionManager.h"
#include "state/UserData.h"
#include "widgets/CutScenePopup.h"

namespace varnok {
namespace {

constexpr float kNoCostumeToastSeconds = 1;

} // namespace

void LobbyEntrance::Enter(const ScreenSubject& subject) const {
    if (PassLock()) {
        Visit(subject);
        TellStory();
    }
}

bool LobbyEntrance::PassLock() const {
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
    if (userData.GetWeaponSubType().empty()) {
        ShowToast(CDataManager::GetStrExTableLocale(TextId::NoWeapon));
        return false;
    }
    const std::string& style = userData.currentEquipmentTypeData.currentEquipmentType;
    const auto isWorn = [&](const auto& entry) { return entry.second.equipmentState == style; };
    if (std::ranges::none_of(userData.dicCostumeDatas, isWorn)) {
        ShowToast(Format(CDataManager::GetStrExTableLocale(TextId::NoCostume), Define::GetItemSubTypeName(style)),
                  kNoCostumeToastSeconds);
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

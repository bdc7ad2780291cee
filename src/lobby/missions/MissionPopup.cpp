/*
 * Lists the missions of the chosen tab in a fixed set of rows that are made once and refilled
 * afterwards. Opening, and a claim in any row, go through SetMissionPopup, which also sets the
 * marks on both tabs; switching tabs only refills the rows.
 */
#include "lobby/missions/MissionPopup.h"

#include "core/CSoundManager.h"
#include "core/scenes/CSceneManager.h"
#include "data/CDataManager.h"
#include "rules/badges/CContentUpdateStateManager.h"
#include "rules/missions/Missions.h"

namespace varnok {

void MissionPopup::SetMissionPopup() {
    // Does nothing when it runs as the refresh, as the rows exist by then.
    while (liMissions.size() < MISSION_MAX_COUNT) {
        liMissions.push_back(&Spawn<Mission>(missionRoot.Content()));
    }
    ListCategory();
    const UserData& user = CDataManager::userData();
    dailyUpdateState.SetActive(IsRewardWaiting(user, CDataManager::dicMissionTable, kDaily));
    weeklyUpdateState.SetActive(IsRewardWaiting(user, CDataManager::dicMissionTable, kWeekly));
}

void MissionPopup::OnClickMissionCategory(std::string_view missionCategory) {
    PlaySound(eSound::Common_Normal_Touch);
    missionCategoryType = missionCategory;
    ListCategory();
    // The new tab starts at the top, while a refresh after a claim keeps the scroll position.
    missionRoot.SetScrollOffset(0);
}

void MissionPopup::OnClickClose() {
    if (CSceneManager::eNowScene() == eScene::LobbyScene) {
        CContentUpdateStateManager::Instance().UpdateContentUpdateState_SpreadOnces();
    }
    CPopupBase::OnClickClose();
}

void MissionPopup::ListCategory() {
    dailyMissionImage.SetSelected(missionCategoryType == kDaily);
    weeklyMissionImage.SetSelected(missionCategoryType == kWeekly);
    const std::vector<const MissionTable*> liMissionTables =
        ListMissions(CDataManager::userData(), CDataManager::dicMissionTable, missionCategoryType);
    for (size_t row = 0; row < liMissions.size(); ++row) {
        // With 6 missions, rows 0 to 5 are filled and 6 to 9 are hidden.
        liMissions[row]->SetActive(row < liMissionTables.size());
        if (row < liMissionTables.size()) {
            liMissions[row]->SetMission(*liMissionTables[row], [this] { SetMissionPopup(); });
        }
    }
}

} // namespace varnok

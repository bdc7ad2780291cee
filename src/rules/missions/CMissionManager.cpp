#include "rules/missions/CMissionManager.h"

#include <algorithm>

#include "data/CDataManager.h"
#include "state/StateSlots.h"

namespace varnok {

void CMissionManager::CheckMission(std::string_view missionKey, uint64_t count) {
    AdvanceMission(CDataManager::userData(), CDataManager::dicMissionTable, missionKey, count);
}

bool CMissionManager::ClaimMission(const MissionTable& mission) {
    UserData& user = CDataManager::userData();
    if (varnok::GetMissionState(user, mission) != MissionState::Claimable) {
        return false;
    }
    PayMission(user, CDataManager::dicMissionTable, mission);
    return true;
}

MissionState CMissionManager::GetMissionState(const MissionTable& mission) {
    return varnok::GetMissionState(CDataManager::userData(), mission);
}

std::vector<const MissionTable*> CMissionManager::ListMissions(std::string_view missionType) {
    return varnok::ListMissions(CDataManager::userData(), CDataManager::dicMissionTable, missionType);
}

bool CMissionManager::IsPossibleRewardMission(std::string_view missionType) {
    return IsRewardWaiting(CDataManager::userData(), CDataManager::dicMissionTable, missionType);
}

void CMissionManager::OnCreated() {
    KeepAcrossScenes();
    StateSlots::actTrainingPointSpent.Set(*this, [this](int64_t amount) {
        CheckMission("Daily_TrainingPoint_Spend", static_cast<uint64_t>(std::max<int64_t>(amount, 0)));
    });
}

} // namespace varnok

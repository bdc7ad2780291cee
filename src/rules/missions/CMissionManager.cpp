/*
 * Passes mission progress on to AdvanceMission with the player's data and the loaded chart, and on
 * creation ties spent training points to their daily mission.
 */
#include "rules/missions/CMissionManager.h"

#include <algorithm>

#include "data/CDataManager.h"
#include "rules/missions/Missions.h"
#include "state/StateSlots.h"

namespace varnok {

void CMissionManager::CheckMission(std::string_view missionKey, uint64_t count) {
    AdvanceMission(CDataManager::userData(), CDataManager::dicMissionTable, missionKey, count);
}

void CMissionManager::OnCreated() {
    KeepAcrossScenes();
    StateSlots::actTrainingPointSpent.Set(*this, [this](int64_t amount) {
        // A negative amount cast to unsigned would become a huge count and complete the mission,
        // so it is raised to 0 first.
        CheckMission("Daily_TrainingPoint_Spend", static_cast<uint64_t>(std::max<int64_t>(amount, 0)));
    });
}

} // namespace varnok

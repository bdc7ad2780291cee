#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/Object.h"
#include "engine/Singleton.h"
#include "rules/missions/Missions.h"

namespace varnok {

/// The daily and weekly missions: counters that play advances, each of which pays once in its period. The counting
/// is in Missions.h; these are the names the rest of the game calls, on the player's own state.
class CMissionManager : public Object, public Singleton<CMissionManager> {
public:
    /// Advances the mission with this key, and its weekly twin, and saves if either moved. An unknown key is ignored.
    void CheckMission(std::string_view missionKey, uint64_t count = 1);

    /// Pays a claimable mission and saves. False, with nothing done, for any other. The caller shows the reward.
    bool ClaimMission(const MissionTable& mission);

    static MissionState GetMissionState(const MissionTable& mission);

    /// The missions of the type "Daily" or "Weekly" as they are listed: the claimable ones first.
    static std::vector<const MissionTable*> ListMissions(std::string_view missionType);

    /// Whether a reward waits in a mission of that type, or of any when none is given.
    static bool IsPossibleRewardMission(std::string_view missionType = {});

protected:
    void OnCreated() override;
};

} // namespace varnok

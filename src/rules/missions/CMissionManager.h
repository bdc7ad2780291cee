#pragma once

#include <cstdint>
#include <string_view>

#include "engine/Object.h"
#include "engine/Singleton.h"

namespace varnok {

/// The daily and weekly missions: counters that play advances, each of which pays once in its period. The counting
/// is in Missions.h; these are the names the rest of the game calls, on the player's own state.
class CMissionManager : public Object, public Singleton<CMissionManager> {
public:
    /// Advances the mission with this key, and its weekly twin, and saves if either moved. An unknown key is ignored.
    void CheckMission(std::string_view missionKey, uint64_t count = 1);

protected:
    void OnCreated() override;
};

} // namespace varnok

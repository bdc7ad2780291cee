#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/OrderedMap.h"

namespace varnok {

struct MissionTable;
class UserData;

enum class MissionState { InProgress, Claimable, Claimed };

/// The mission rows, by key.
using MissionChart = OrderedMap<std::string, MissionTable>;

MissionState GetMissionState(const UserData& user, const MissionTable& mission);

/// Advances the mission with this key, and its weekly twin, and saves if either moved. An unknown key is ignored.
void AdvanceMission(UserData& user, const MissionChart& missions, std::string_view missionKey, uint64_t count);
/// The same on the game's chart of missions.
void AdvanceMission(UserData& user, std::string_view missionKey, uint64_t count = 1);

/// Only for a claimable mission: pays it, advances its period's clear mission and saves the wallet and the missions.
void PayMission(UserData& user, const MissionChart& missions, const MissionTable& mission);

/// The missions of the type "Daily" or "Weekly" as they are listed: the claimable ones first.
std::vector<const MissionTable*> ListMissions(const UserData& user, const MissionChart& missions,
                                              std::string_view missionType);

/// Whether a reward waits in a mission of that type, or of any when none is given.
bool IsRewardWaiting(const UserData& user, const MissionChart& missions, std::string_view missionType = {});

} // namespace varnok

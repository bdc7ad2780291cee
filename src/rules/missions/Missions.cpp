/*
 * Advances missions, pays them and lists them for display. A mission's state is not stored but
 * worked out by GetMissionState from the record's count and its received flag, and the other
 * functions go through it. AdvanceMission moves a mission and its weekly twin, and PayMission
 * calls it again to count the claim towards the clear mission of the same type.
 */
#include "rules/missions/Missions.h"

#include <algorithm>

#include "base/Format.h"
#include "base/Text.h"
#include "data/CDataManager.h"
#include "state/LogCategory.h"
#include "state/UserData.h"

namespace varnok {
namespace {

bool IsClaimable(const UserData& user, const MissionTable& mission) {
    return GetMissionState(user, mission) == MissionState::Claimable;
}

/// False when the mission takes no more progress.
bool Advance(UserData& user, const MissionTable& mission, uint64_t count) {
    // Past this point progress is below the goal, so the missing amount is positive and its
    // unsigned cast is exact.
    if (GetMissionState(user, mission) != MissionState::InProgress) {
        return false;
    }
    int& progress = user.dicMissionDatas.At(mission.missionKeyId).currentCount;
    // Comparing with the gap before adding keeps a huge count from overflowing. At 7 of 10 the gap
    // is 3: a count of 2 gives 9, and a count of 5 stops at 10.
    const auto missing = static_cast<uint64_t>(int64_t{mission.missionObjectValue} - progress);
    progress = count < missing ? static_cast<int>(progress + static_cast<int64_t>(count)) : mission.missionObjectValue;
    return true;
}

// The twin is found by name: a default key name of "TrainingPoint_Spend" leads to
// "Weekly_TrainingPoint_Spend". Null when the mission is not flagged as duplicate or the chart has
// no such row.
const MissionTable* FindWeeklyTwin(const MissionChart& missions, const MissionTable& mission) {
    return mission.isDuplicateMission ? missions.Find("Weekly_" + mission.missionDefaultKeyName) : nullptr;
}

std::string DescribeForLog(const MissionTable& mission) {
    const std::string& pattern = CDataManager::GetStrTableLocale(mission.missionDescId, true);
    return Format("{0} {1}", mission.missionType, WithoutTags(Format(pattern, mission.missionObjectValue)));
}

} // namespace

MissionState GetMissionState(const UserData& user, const MissionTable& mission) {
    const MissionData& record = user.dicMissionDatas.At(mission.missionKeyId);
    // The received flag is tested first because a paid mission keeps its full count and would
    // otherwise look claimable again.
    if (record.isReceiveState) {
        return MissionState::Claimed;
    }
    return record.currentCount >= mission.missionObjectValue ? MissionState::Claimable : MissionState::InProgress;
}

void AdvanceMission(UserData& user, std::string_view missionKey, uint64_t count) {
    AdvanceMission(user, CDataManager::dicMissionTable, missionKey, count);
}

void AdvanceMission(UserData& user, const MissionChart& missions, std::string_view missionKey, uint64_t count) {
    const MissionTable* mission = missions.Find(missionKey);
    if (!mission) {
        return;
    }
    bool hasMoved = Advance(user, *mission, count);
    if (const MissionTable* twin = FindWeeklyTwin(missions, *mission)) {
        // The |= runs Advance for the twin even when the first mission has moved, which a
        // short-circuiting || would skip. One save then covers both.
        hasMoved |= Advance(user, *twin, count);
    }
    if (hasMoved) {
        user.SetMissionData(true);
    }
}

void PayMission(UserData& user, const MissionChart& missions, const MissionTable& mission) {
    SaveTogether together(user);
    user.dicMissionDatas.At(mission.missionKeyId).isReceiveState = true;
    user.coinData.AddCoin(mission.rewardType, mission.rewardValue);
    user.SetCoinData(true, LogCategory::Log(eLogCategory::Mission, eLogCategory::MissionComplete),
                     DescribeForLog(mission));
    // A "Daily" mission advances "Daily_DailyMission_Clear". That call saves only if something
    // moved, so the save after it is still needed for the received flag.
    AdvanceMission(user, missions, Format("{0}_{0}Mission_Clear", mission.missionType), 1);
    user.SetMissionData(true);
}

std::vector<const MissionTable*> ListMissions(const UserData& user, const MissionChart& missions,
                                              std::string_view missionType) {
    std::vector<const MissionTable*> listed;
    for (const auto& [key, mission] : missions) {
        if (mission.missionType == missionType) {
            listed.push_back(&mission);
        }
    }
    // False sorts before true, hence the negation to put claimable missions first. Within each
    // group sortingIndex decides, and the stable sort leaves ties in chart order.
    std::ranges::stable_sort(listed, {}, [&user](const MissionTable* mission) {
        return std::pair(!IsClaimable(user, *mission), mission->sortingIndex);
    });
    return listed;
}

bool IsRewardWaiting(const UserData& user, const MissionChart& missions, std::string_view missionType) {
    return std::ranges::any_of(missions, [&user, missionType](const auto& entry) {
        return (missionType.empty() || entry.second.missionType == missionType) && IsClaimable(user, entry.second);
    });
}

} // namespace varnok

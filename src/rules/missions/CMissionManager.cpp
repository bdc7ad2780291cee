#include "rules/missions/CMissionManager.h"

#include <algorithm>
#include <string>

#include "base/Format.h"
#include "base/Text.h"
#include "data/CDataManager.h"
#include "state/LogCategory.h"
#include "state/StateSlots.h"
#include "state/UserData.h"

namespace varnok {
namespace {

MissionData& RecordOf(UserData& user, const MissionTable& mission) {
    return user.dicMissionDatas.At(mission.missionKeyId);
}

bool IsClaimable(const MissionTable& mission) {
    return CMissionManager::GetMissionState(mission) == MissionState::Claimable;
}

/// False when the mission takes no more progress.
bool Advance(UserData& user, const MissionTable& mission, uint64_t count) {
    if (CMissionManager::GetMissionState(mission) != MissionState::InProgress) {
        return false;
    }
    int& progress = RecordOf(user, mission).currentCount;
    const auto missing = static_cast<uint64_t>(int64_t{mission.missionObjectValue} - progress);
    progress = count < missing ? static_cast<int>(progress + static_cast<int64_t>(count)) : mission.missionObjectValue;
    return true;
}

const MissionTable* FindWeeklyTwin(const MissionTable& mission) {
    return mission.isDuplicateMission ? CDataManager::dicMissionTable.Find("Weekly_" + mission.missionDefaultKeyName)
                                      : nullptr;
}

std::string DescribeForLog(const MissionTable& mission) {
    const std::string& pattern = CDataManager::GetStrTableLocale(mission.missionDescId, true);
    return Format("{0} {1}", mission.missionType, WithoutTags(Format(pattern, mission.missionObjectValue)));
}

} // namespace

void CMissionManager::CheckMission(std::string_view missionKey, uint64_t count) {
    const MissionTable* mission = CDataManager::dicMissionTable.Find(missionKey);
    if (!mission) {
        return;
    }
    UserData& user = CDataManager::userData();
    bool hasMoved = Advance(user, *mission, count);
    if (const MissionTable* twin = FindWeeklyTwin(*mission)) {
        hasMoved |= Advance(user, *twin, count);
    }
    if (hasMoved) {
        user.SetMissionData(true);
    }
}

bool CMissionManager::ClaimMission(const MissionTable& mission) {
    if (!IsClaimable(mission)) {
        return false;
    }
    UserData& user = CDataManager::userData();
    RecordOf(user, mission).isReceiveState = true;
    user.coinData.AddCoin(mission.rewardType, mission.rewardValue);
    CheckMission(Format("{0}_{0}Mission_Clear", mission.missionType));
    user.SetCoinData(true, LogCategory::Log(eLogCategory::Mission, eLogCategory::MissionComplete),
                     DescribeForLog(mission));
    user.SetMissionData(true);
    return true;
}

MissionState CMissionManager::GetMissionState(const MissionTable& mission) {
    const MissionData& record = RecordOf(CDataManager::userData(), mission);
    if (record.isReceiveState) {
        return MissionState::Claimed;
    }
    return record.currentCount >= mission.missionObjectValue ? MissionState::Claimable : MissionState::InProgress;
}

std::vector<const MissionTable*> CMissionManager::ListMissions(std::string_view missionType) {
    std::vector<const MissionTable*> missions;
    for (const auto& [key, mission] : CDataManager::dicMissionTable) {
        if (mission.missionType == missionType) {
            missions.push_back(&mission);
        }
    }
    std::ranges::stable_sort(missions, {}, [](const MissionTable* mission) {
        return std::pair(!IsClaimable(*mission), mission->sortingIndex);
    });
    return missions;
}

bool CMissionManager::IsPossibleRewardMission(std::string_view missionType) {
    return std::ranges::any_of(CDataManager::dicMissionTable, [missionType](const auto& entry) {
        return (missionType.empty() || entry.second.missionType == missionType) && IsClaimable(entry.second);
    });
}

void CMissionManager::OnCreated() {
    KeepAcrossScenes();
    StateSlots::actTrainingPointSpent.Set(*this, [this](int64_t amount) {
        CheckMission("Daily_TrainingPoint_Spend", static_cast<uint64_t>(std::max<int64_t>(amount, 0)));
    });
}

} // namespace varnok

#include "rules/guide/CGuideMissionManager.h"

#include <algorithm>

#include "base/Format.h"
#include "data/CDataManager.h"
#include "rules/LobbyRefresh.h"
#include "rules/unlock/ContentsUnlockKey.h"
#include "state/LogCategory.h"
#include "state/UserData.h"

namespace varnok {
namespace {

constexpr int kNoStepValue = -1;

/// What the player has done toward a step before it became current, where he could not do it again or need not.
int EarlierProgress(const GuideMissionTable& step) {
    const UserData& user = CDataManager::userData();
    if (step.mission_Type == "Field_Stage_Clear") {
        return step.missionObjectId < user.stageData.normalPossibleStage ? 1 : 0;
    }
    if (step.mission_Type == "Field_Wanted_Dungeon_Clear") {
        return step.missionObjectId < user.stageData.wantedPossibleStage ? 1 : 0;
    }
    if (step.mission_Type == "Mind_Training_Mind") {
        const MindStatData* mind = user.dicMindStatDatas.Find(step.missionObjectId);
        return mind ? mind->mindLevel : 0;
    }
    return 0;
}

} // namespace

GuideMissionData& CGuideMissionManager::guideMissionData() {
    return CDataManager::userData().guideMissionData;
}

void CGuideMissionManager::CheckGuideMission(std::string_view missionType, int missionObjectId, int actionCount,
                                             bool isDirectCompareType) {
    const GuideMissionTable* step = FindUnfinishedStep(missionType);
    if (step && (missionObjectId == kAnyObject || missionObjectId == step->missionObjectId)) {
        UpdateGuideMission(*step, actionCount, isDirectCompareType);
    }
}

void CGuideMissionManager::CheckGuideMissionUpThanId(std::string_view missionType, int missionObjectId, int actionCount,
                                                     bool isDirectCompareType) {
    if (missionObjectId == kAnyObject || missionObjectId >= GetGuideObjectId()) {
        CheckGuideMission(missionType, kAnyObject, actionCount, isDirectCompareType);
    }
}

bool CGuideMissionManager::IsCompleteGuideMission() const {
    const GuideMissionTable* step = GetCurrentGuideMissionTable();
    return step && guideMissionData().activateCount >= step->missionObjectValue;
}

bool CGuideMissionManager::ClaimGuideMission() {
    if (!IsCompleteGuideMission()) {
        return false;
    }
    UserData& user = CDataManager::userData();
    const GuideMissionTable& step = *GetCurrentGuideMissionTable();
    user.coinData.AddCoin(step.rewardType, step.rewardValue);
    actGuideMissionCleared(step.guideMissionTableId);
    SetNextMission();
    const int claimedStep = guideMissionData().guideMissionNumber - 1;
    user.SetCoinData(true, LogCategory::Log(eLogCategory::GuideMission, eLogCategory::GuideMissionReward),
                     Format("No.{0}", claimedStep));
    return true;
}

const GuideMissionTable* CGuideMissionManager::GetCurrentGuideMissionTable() const {
    return CDataManager::dicGuideMissionTable.Find(guideMissionData().guideMissionNumber);
}

int CGuideMissionManager::GetGuideObjectId() const {
    const GuideMissionTable* step = GetCurrentGuideMissionTable();
    return step ? step->missionObjectId : kNoStepValue;
}

int CGuideMissionManager::GetMissionCount() const {
    const GuideMissionTable* step = GetCurrentGuideMissionTable();
    return step ? step->missionObjectValue : kNoStepValue;
}

const GuideMissionTable* CGuideMissionManager::FindUnfinishedStep(std::string_view missionType) const {
    const GuideMissionTable* step = GetCurrentGuideMissionTable();
    return step && step->mission_Type == missionType && !IsCompleteGuideMission() ? step : nullptr;
}

void CGuideMissionManager::UpdateGuideMission(const GuideMissionTable& step, int actionCount,
                                              bool isDirectCompareType) {
    int& progress = guideMissionData().activateCount;
    const int64_t reached = isDirectCompareType ? actionCount : int64_t{progress} + actionCount;
    progress = static_cast<int>(std::min<int64_t>(reached, step.missionObjectValue));
    LobbyRefresh::actUpdateGuideMission();
    CDataManager::userData().SetGuideMissionData(true);
    LobbyRefresh::actCheckContentsUnlock(false);
}

void CGuideMissionManager::SetNextMission() {
    GuideMissionData& guide = guideMissionData();
    const int claimedStep = guide.guideMissionNumber++;
    const GuideMissionTable* next = GetCurrentGuideMissionTable();
    guide.activateCount = next ? EarlierProgress(*next) : 0;
    CDataManager::userData().SetGuideMissionData(true);
    LobbyRefresh::actCheckContentsUnlock(true);
    actGuideAdvanced(claimedStep == CDataManager::GetConst(ContentsUnlockKey::Unlock_Field_WantedStage),
                     claimedStep == CDataManager::GetConst(ContentsUnlockKey::Unlock_Field_DailyStage));
}

} // namespace varnok

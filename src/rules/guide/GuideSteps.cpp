/*
 * Moves the player along the guide's chain of steps. Reports raise the progress of the current
 * step up to its required count; PayGuideStep then pays the reward and makes the next step
 * current. The position is just a step number and a progress count in the user data, and a number
 * that the chart lacks means the chain is over. A new step may start with progress from what the
 * player has already done.
 */
#include "rules/guide/GuideSteps.h"

#include <algorithm>

#include "base/Format.h"
#include "data/CDataManager.h"
#include "rules/LobbyRefresh.h"
#include "rules/guide/CGuideMissionManager.h"
#include "rules/unlock/ContentsUnlockKey.h"
#include "state/LogCategory.h"
#include "state/UserData.h"

namespace varnok {
namespace {

/// What the player has done toward a step before it became current, where he could not do it again or need not.
int EarlierProgress(const UserData& user, const GuideMissionTable& step) {
    if (step.mission_Type == "Field_Stage_Clear") {
        // Strictly below the possible stage: with normalPossibleStage at 13, a step for stage 12
        // starts done, while one for stage 13 starts at 0.
        return step.missionObjectId < user.stageData.normalPossibleStage ? 1 : 0;
    }
    if (step.mission_Type == "Field_Wanted_Dungeon_Clear") {
        return step.missionObjectId < user.stageData.wantedPossibleStage ? 1 : 0;
    }
    if (step.mission_Type == "Mind_Training_Mind") {
        const MindStatData* mind = user.dicMindStatDatas.Find(step.missionObjectId);
        // Gives the level itself, without a cap, so a mind at level 7 starts a step that needs 5
        // with a progress of 7.
        return mind ? mind->mindLevel : 0;
    }
    return 0;
}

void SetNextMission(UserData& user, const GuideChart& steps) {
    GuideMissionData& guide = user.guideMissionData;
    // Keeps the old number for the signals below, while the lookup on the next line needs the
    // raised one.
    const int claimedStep = guide.guideMissionNumber++;
    const GuideMissionTable* next = FindGuideStep(user, steps);
    // Overwrites the finished step's count, which would otherwise carry over into the new step.
    guide.activateCount = next ? EarlierProgress(user, *next) : 0;
    user.SetGuideMissionData(true);
    LobbyRefresh::actCheckContentsUnlock(true);
    CGuideMissionManager::actGuideAdvanced(
        claimedStep == CDataManager::GetConst(ContentsUnlockKey::Unlock_Field_WantedStage),
        claimedStep == CDataManager::GetConst(ContentsUnlockKey::Unlock_Field_DailyStage));
}

} // namespace

const GuideMissionTable* FindGuideStep(const UserData& user, const GuideChart& steps) {
    return steps.Find(user.guideMissionData.guideMissionNumber);
}

bool IsGuideStepComplete(const UserData& user, const GuideChart& steps) {
    const GuideMissionTable* step = FindGuideStep(user, steps);
    // At or above, because earlier progress can start a step beyond its required count.
    return step && user.guideMissionData.activateCount >= step->missionObjectValue;
}

void ReportGuideAction(UserData& user, const GuideChart& steps, std::string_view missionType, int missionObjectId,
                       int actionCount, bool isDirectCompareType) {
    const GuideMissionTable* step = FindGuideStep(user, steps);
    // The type must match exactly, and a complete step takes no more reports, so its progress
    // cannot be lowered before it is claimed.
    if (!step || step->mission_Type != missionType || IsGuideStepComplete(user, steps) ||
        (missionObjectId != CGuideMissionManager::kAnyObject && missionObjectId != step->missionObjectId)) {
        return;
    }
    int& progress = user.guideMissionData.activateCount;
    // Added in 64 bits so that a large count cannot overflow before the cap. With progress 8 of
    // 10, a count of 5 reaches 13 and is stored as 10. A direct count of 4 replaces the 8, so
    // progress can also fall.
    const int64_t reached = isDirectCompareType ? actionCount : int64_t{progress} + actionCount;
    progress = static_cast<int>(std::min<int64_t>(reached, step->missionObjectValue));
    LobbyRefresh::actUpdateGuideMission();
    user.SetGuideMissionData(true);
    LobbyRefresh::actCheckContentsUnlock(false);
}

void ReportGuideAction(UserData& user, std::string_view missionType, int missionObjectId, int actionCount,
                       bool isDirectCompareType) {
    ReportGuideAction(user, CDataManager::dicGuideMissionTable, missionType, missionObjectId, actionCount,
                      isDirectCompareType);
}

void ReportGuideActionUpThanId(UserData& user, const GuideChart& steps, std::string_view missionType,
                               int missionObjectId, int actionCount, bool isDirectCompareType) {
    const GuideMissionTable* step = FindGuideStep(user, steps);
    if (step && (missionObjectId == CGuideMissionManager::kAnyObject || missionObjectId >= step->missionObjectId)) {
        // The id has been compared here, so kAnyObject is passed on: the exact test in
        // ReportGuideAction would reject a reported 12 for a step that asks for 10. Type and
        // completeness are still tested there.
        ReportGuideAction(user, steps, missionType, CGuideMissionManager::kAnyObject, actionCount, isDirectCompareType);
    }
}

void PayGuideStep(UserData& user, const GuideChart& steps) {
    // Dereferenced without a test, and completeness is not checked either, so the caller must have
    // seen IsGuideStepComplete return true.
    const GuideMissionTable& step = *FindGuideStep(user, steps);
    SaveTogether together(user);
    user.coinData.AddCoin(step.rewardType, step.rewardValue);
    // Has to come before SetNextMission, which raises the step number; the log would otherwise
    // name the next step instead of the one paid.
    user.SetCoinData(true, LogCategory::Log(eLogCategory::GuideMission, eLogCategory::GuideMissionReward),
                     Format("No.{0}", user.guideMissionData.guideMissionNumber));
    CGuideMissionManager::actGuideMissionCleared(step.guideMissionTableId);
    SetNextMission(user, steps);
}

} // namespace varnok

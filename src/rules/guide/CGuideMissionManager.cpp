/*
 * Lets the rest of the game report to and query the guide without passing any state. Each call
 * hands the player's user data and the guide chart to the functions of GuideSteps, which hold the
 * rules and do the saving. Nothing is cached here, so an answer reflects the step that is current
 * at the moment of the call.
 */
#include "rules/guide/CGuideMissionManager.h"

#include "data/CDataManager.h"
#include "rules/guide/GuideSteps.h"
#include "state/UserData.h"

namespace varnok {
namespace {

// Differs from kAnyObject, which is 0, so a finished chain is not mistaken for a step open to any
// object.
constexpr int kNoStepValue = -1;

} // namespace

GuideMissionData& CGuideMissionManager::guideMissionData() {
    // A reference to the live record: a change made through it takes effect at once, but is not
    // saved here.
    return CDataManager::userData().guideMissionData;
}

void CGuideMissionManager::CheckGuideMission(std::string_view missionType, int missionObjectId, int actionCount,
                                             bool isDirectCompareType) {
    ReportGuideAction(CDataManager::userData(), CDataManager::dicGuideMissionTable, missionType, missionObjectId,
                      actionCount, isDirectCompareType);
}

void CGuideMissionManager::CheckGuideMissionUpThanId(std::string_view missionType, int missionObjectId, int actionCount,
                                                     bool isDirectCompareType) {
    ReportGuideActionUpThanId(CDataManager::userData(), CDataManager::dicGuideMissionTable, missionType,
                              missionObjectId, actionCount, isDirectCompareType);
}

bool CGuideMissionManager::IsCompleteGuideMission() const {
    // False once the chain is finished, since there is no step left to be complete.
    return IsGuideStepComplete(CDataManager::userData(), CDataManager::dicGuideMissionTable);
}

const GuideMissionTable* CGuideMissionManager::GetCurrentGuideMissionTable() const {
    return FindGuideStep(CDataManager::userData(), CDataManager::dicGuideMissionTable);
}

int CGuideMissionManager::GetGuideObjectId() const {
    const GuideMissionTable* step = GetCurrentGuideMissionTable();
    return step ? step->missionObjectId : kNoStepValue;
}

int CGuideMissionManager::GetMissionCount() const {
    const GuideMissionTable* step = GetCurrentGuideMissionTable();
    // The count the step requires, not the progress made toward it.
    return step ? step->missionObjectValue : kNoStepValue;
}

} // namespace varnok

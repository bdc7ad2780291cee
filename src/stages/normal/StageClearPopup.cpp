/*
 * Shows the result of a won normal or hard stage and leads on from it. SetStageClearPopup settles
 * the stage first, since the choice of what follows depends on the progress and repeats that
 * settling changes. The buttons ask for a refusal when they are pressed, and the countdown follows
 * the continuation chosen at the start.
 */
#include "stages/normal/StageClearPopup.h"

#include "battle/CGameManager.h"
#include "core/popups/CommonTextPopup.h"
#include "data/CDataManager.h"
#include "data/TextIds.h"
#include "stages/normal/RoadContinuation.h"
#include "stages/normal/RoadSettlement.h"

namespace varnok {
namespace {

using enum eCommonTextPopupType;

constexpr float kGuideToastSeconds = 1.5f;

} // namespace

void StageClearPopup::SetStageClearPopup(float clearTotalSeconds) {
    SetStageClearBase(true);
    stageNameText.SetText(CDataManager::GetStrTableLocale(road.Row(stageId).stageNameDescId));
    // Has to be read before ShowSettled: settling records the clear, and the stage would no longer
    // count as new.
    Root().SetFlag("firstClear", !road.IsCleared(CDataManager::userData(), stageId));

    const CharacterStatus& status = CGameManager::Instance().characterStatus;
    // The lambda holds the local values by reference, so it has to run before this method returns.
    ShowSettled([&] {
        return SettleRoadClear(CDataManager::userData(), road, stageId, clearTotalSeconds,
                               {status.trainingPointRate, status.goldRate});
    });
    SetClearTime(clearTotalSeconds);
    // Comes last, so that the repeat spent by this win is already counted.
    SetAutoStartCheck();
}

void StageClearPopup::OnClickCurrentStage() {
    // A refusal leaves the popup open with a toast; without one the base class does the replay.
    if (const std::optional<Refusal> refusal = FindReplayRefusal(CDataManager::userData(), road, stageId)) {
        Refuse(refusal->GetMessage());
    } else {
        StageClearBase::OnClickCurrentStage();
    }
}

void StageClearPopup::OnClickNextStage() {
    if (const std::optional<Refusal> refusal = FindNextStageRefusal(CDataManager::userData(), road, stageId)) {
        Refuse(refusal->GetMessage());
    } else {
        StageClearBase::OnClickNextStage();
    }
}

void StageClearPopup::OnCountdownEnd(ResultExit exit) {
    // With no stage to go on to, the repeat button falls back to repeating.
    if (exit == ResultExit::Replay) {
        SetRepeatStageState(eRepeatStageState::RepeatCurrent);
    }
    StageClearBase::OnCountdownEnd(exit);
}

void StageClearPopup::SetAutoStartCheck() {
    if (IsCalledBackByGuide(CDataManager::userData(), road, stageId)) {
        ShowToast(CDataManager::GetStrExTableLocale(TextId::GuideRewardWaits), kGuideToastSeconds,
                  ClickUnlockType_SizeBig);
    }
    Continuation continuation = ChooseContinuation(CDataManager::userData(), road, stageId);
    // The last stage refuses the next button under every repeat setting; the |= keeps a refusal
    // that is already there.
    continuation.isNextRefused |= stageId == road.StageCount();
    Continue(continuation);
}

void StageClearPopup::Refuse(const std::string& reason) const {
    // While the guide calls the player back, the toast uses the lock type instead of the unlock
    // type.
    ShowToast(
        reason, kToastSeconds,
        IsCalledBackByGuide(CDataManager::userData(), road, stageId) ? ClickLockType_SizeBig : ClickUnlockType_SizeBig);
}

} // namespace varnok

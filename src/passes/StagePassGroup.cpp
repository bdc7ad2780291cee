/*
 * Draws one step of a stage pass and lets its free and paid rewards be claimed. StagePassGroup
 * works out whether the step is open and passes the result to both reward tiles as their lock.
 * Each tile keeps that lock until it is set again, but asks the user data on every press whether
 * the reward was claimed.
 */
#include "passes/StagePassGroup.h"

#include "core/CSoundManager.h"
#include "core/define/Numbers.h"
#include "core/popups/CPopupManager.h"
#include "core/popups/CommonTextPopup.h"
#include "data/CDataManager.h"
#include "state/UserData.h"
#include "widgets/rewards/ContentsGainPopup.h"

namespace varnok {
namespace {

/// The step's number lies on a red brush once it is reached, on ink before.
constexpr std::string_view kReachedNumber = "Kit/SwashRed";
constexpr std::string_view kAheadNumber = "Kit/SwashInk";
constexpr std::string_view kReachedLine = "Kit/Card";
constexpr std::string_view kAheadLine = "Kit/CardDisabled";

} // namespace

void StagePassBase::SetStagePass(const StagePassTable& row, bool locked) {
    // Only the address is kept, so the row must outlive its use by this tile.
    stagePassTable = &row;
    isLock = locked;
    gemValueText.SetText(Define::GetThousandCutValue(GetPassReward(row, track)));
    contentsLock->SetContsLock(locked);
    // Runs last, because it reads the row stored above and may lay the dark look over the lock
    // state just set.
    UpdateGainState();
}

void StagePassBase::UpdateGainState() {
    const bool isClaimed = IsPassClaimed(CDataManager::userData(), *stagePassTable, track);
    gainCheckRoot.SetActive(isClaimed);
    if (isClaimed) {
        contentsLock->SetContentDarkMode();
    }
}

void StagePassBase::OnClickGainReward() {
    UserData& user = CDataManager::userData();
    // Checked before the lock, so a press on a claimed reward does nothing, without a sound or a
    // notice.
    if (IsPassClaimed(user, *stagePassTable, track)) {
        return;
    }
    // The lock was decided when the line was drawn; the notice names the step.
    if (isLock) {
        // The row's purchaseType must name a known category, since the result is dereferenced at
        // once.
        const PassCategory& category = *FindPassCategory(stagePassTable->purchaseType);
        ShowToast(category.lockRefusal(stagePassTable->stageNumberId).GetMessage());
        return;
    }
    PlaySound(eSound::Common_Normal_Touch);
    const int gems = GetPassReward(*stagePassTable, track);
    OpenPopup<ContentsGainPopup>().SetContentsProductGain({ContentInfo{CoinGain{"Gem", gems}}});
    ClaimPassReward(user, *stagePassTable, track);
    // Has to follow the claim, as it reads the claimed state back to show the check mark.
    UpdateGainState();
}

void StagePassGroup::SetStagePassGroup(const StagePassTable& row) {
    stagePassTable = &row;
    const PassCategory& category = *FindPassCategory(row.purchaseType);
    // Decided once for the whole line, so that both locks and the line's pictures agree.
    isOpen = IsPassStepOpen(CDataManager::userData(), category, row.stageNumberId);
    SetStagePassValue();
    SetStagePassLineImage();
}

void StagePassGroup::SetStagePassValue() {
    const StagePassTable& row = *stagePassTable;
    stagePassFree->SetActive(row.freeRewardValue != 0);
    // A value of 0 means that the step has no free reward; its tile is hidden and not bound to the
    // row. The paid tile is bound in either case.
    if (row.freeRewardValue != 0) {
        stagePassFree->SetStagePass(row, !isOpen);
    }
    stagePassPurchase->SetStagePass(row, !isOpen);
}

void StagePassGroup::SetStagePassLineImage() {
    stageLineBgImage.SetSprite(isOpen ? kReachedLine : kAheadLine);
    stageNumberBgImage.SetSprite(isOpen ? kReachedNumber : kAheadNumber);
    stageNumberText.SetText(Define::GetThousandCutValue(stagePassTable->stageNumberId));
}

} // namespace varnok

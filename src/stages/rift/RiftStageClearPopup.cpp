/*
 * Shows the result of a won rift floor and decides what comes after it. The selection names the
 * rift and the floor; the popup settles the win, then reads the repeats left to choose between
 * another run and the lobby, and last compares the clear time with the player's best score. Both
 * buttons for a further run pass the same test of tickets and bag space.
 */
#include "stages/rift/RiftStageClearPopup.h"

#include "battle/CGameManager.h"
#include "core/popups/CPopupManager.h"
#include "core/popups/CommonTextPopup.h"
#include "data/CDataManager.h"
#include "rules/CGameUtils.h"
#include "rules/ranking/CRankManager.h"
#include "rules/ranking/RiftRankScore.h"
#include "rules/stages/StageKinds.h"
#include "stages/entry/StageLooks.h"
#include "stages/rift/RiftSettlement.h"
#include "state/UserData.h"

namespace varnok {
namespace {

using enum eCommonTextPopupType;

// Returns a reference into the shared selection, so callers can raise the count as well as read
// it.
int& RunsLeft(const Rift& rift) {
    return BattleSelection::Instance().*Rifts::KindOf(rift).repeatCount;
}

} // namespace

void RiftStageClearPopup::Open(float clearTotalSeconds) {
    const Rift& rift = RiftOf(BattleSelection::Instance().stageBattleType);
    OpenPopup<RiftStageClearPopup>(std::string(rift.name) + "StageClearPopup").SetStageClearPopup(clearTotalSeconds);
}

void RiftStageClearPopup::SetStageClearPopup(float clearTotalSeconds) {
    SetStageClearBase(true);
    // Must be set first: the row lookups, the settlement and the rank check below all use it.
    stageId = BattleSelection::Instance().currentStage;
    stageNameText.SetText(StageNameOf(Rifts::Row(rift, stageId)));
    const CharacterStatus& status = CGameManager::Instance().characterStatus;
    // The settlement takes one off RunsLeft, so it belongs before SetAutoStartCheck: a count of 3
    // leaves 2 and asks for a replay, a count of 1 leaves 0 and leads to the lobby.
    ShowSettled([&] {
        return SettleRiftClear(CDataManager::userData(), rift, stageId, {status.trainingPointRate, status.goldRate});
    });
    SetClearTime(clearTotalSeconds);
    SetAutoStartCheck();
    if (rift.type == eStageBattleType::RiftHardStage) {
        CheckRankRiftHardStage(clearTotalSeconds);
    } else {
        CheckRankRiftStage(clearTotalSeconds);
    }
}

void RiftStageClearPopup::OnClickCurrentStage() {
    if (MayRunAgain()) {
        // The next settlement subtracts one again, so a finished series is raised from 0 to 1,
        // while a count of 3 stays 3.
        RunsLeft(rift) = std::max(RunsLeft(rift), 1);
        StageClearBase::OnClickCurrentStage();
    }
}

void RiftStageClearPopup::OnClickNextStage() {
    if (MayRunAgain() && !IsLastStage()) {
        RunsLeft(rift) = std::max(RunsLeft(rift), 1);
        StageClearBase::OnClickNextStage();
    }
}

void RiftStageClearPopup::SetAutoStartCheck() {
    // Room is measured against the most boxes the floor can drop, since the roll is not known
    // beforehand.
    const bool isReplaying =
        RunsLeft(rift) > 0 && CGameUtils::IsEnoughBagSpace(Rifts::Row(rift, stageId).dropBoxCountMax);
    Continuation continuation = isReplaying ? Continuation::ToReplay() : Continuation::ToLobby();
    continuation.isNextRefused = IsLastStage();
    Continue(continuation);
}

void RiftStageClearPopup::CheckRankRiftStage(float clearTotalSeconds) const {
    UserRankData& best = CDataManager::userData().rankData.Of(rift.board);
    const float limit = Rifts::Row(rift, stageId).stageClearLimitTime;
    if (!RiftRankScore::IsBetter(best.score, stageId, limit, clearTotalSeconds)) {
        return;
    }
    const int64_t score = RiftRankScore::Encode(stageId, limit, clearTotalSeconds);
    CRankManager::Instance().UpdateRealTimeRank(rift.board, score);
    // The reference points into the user data, so the next win is measured against this score.
    best.score = static_cast<double>(score);
}

bool RiftStageClearPopup::MayRunAgain() const {
    if (Rifts::Tickets(CDataManager::userData(), rift) <= 0) {
        ShowToast(CDataManager::GetStrExTableLocale(rift.noTicketLeftText), kToastSeconds, ClickLockType_SizeBig);
        return false;
    }
    return CGameUtils::IsEnoughBagSpace(Rifts::Row(rift, stageId).dropBoxCountMax);
}

bool RiftStageClearPopup::IsLastStage() const {
    return stageId >= Rifts::StageCount(rift);
}

} // namespace varnok

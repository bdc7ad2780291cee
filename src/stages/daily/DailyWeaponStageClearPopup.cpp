/*
 * Settles a won daily stage, shows what it paid and how many runs remain, and decides whether the
 * series goes on by itself. The number of runs left lives in the shared battle selection and not
 * in the popup. A tap on replay or next asks for a ticket before the base class acts.
 */
#include "stages/daily/DailyWeaponStageClearPopup.h"

#include "base/Format.h"
#include "battle/CGameManager.h"
#include "core/popups/CommonTextPopup.h"
#include "data/CDataManager.h"
#include "data/TextIds.h"
#include "rules/stages/DailyStages.h"
#include "stages/daily/DailySettlement.h"
#include "stages/entry/StageLooks.h"
#include "state/UserData.h"

namespace varnok {
namespace {

using enum eCommonTextPopupType;

int& RunsLeft() {
    return BattleSelection::Instance().dailyStageBattleCount;
}

} // namespace

void DailyWeaponStageClearPopup::SetStageClearPopup(float clearTotalSeconds) {
    SetStageClearBase(true);
    const int stageId = BattleSelection::Instance().currentStage;
    dailyStageTable = &CDataManager::dicDailyStageTable.At(stageId);
    // Set before SetAutoStartCheck, which compares the current stage with it to refuse the next
    // one.
    possibleLastStage = DailyStages::LastStageOf(*dailyStageTable);
    stageNameText.SetText(StageNameOf(*dailyStageTable));

    const CharacterStatus& status = CGameManager::Instance().characterStatus;
    ShowSettled([&] {
        return SettleDailyClear(CDataManager::userData(), stageId, {status.trainingPointRate, status.goldRate});
    });
    runsLeftText.SetText(Format(CDataManager::GetStrExTableLocale(TextId::RunsLeft), std::max(RunsLeft(), 0)));
    SetClearTime(clearTotalSeconds);
    SetAutoStartCheck();
}

void DailyWeaponStageClearPopup::OnClickCurrentStage() {
    if (HasTicket()) {
        // A tap by hand after the series has run out raises the count from 0 to 1, for the one run
        // about to start; a count of 3 stays 3.
        RunsLeft() = std::max(RunsLeft(), 1);
        StageClearBase::OnClickCurrentStage();
    }
}

void DailyWeaponStageClearPopup::OnClickNextStage() {
    // The ticket is asked for first, so its toast shows even on the last stage. With a ticket, a
    // tap on the last stage does nothing.
    if (HasTicket() && BattleSelection::Instance().currentStage != possibleLastStage) {
        RunsLeft() = std::max(RunsLeft(), 1);
        StageClearBase::OnClickNextStage();
    }
}

void DailyWeaponStageClearPopup::SetAutoStartCheck() {
    // With 0 runs left the popup heads for the lobby, with 1 or more for the same stage again.
    Continuation continuation = RunsLeft() <= 0 ? Continuation::ToLobby() : Continuation::ToReplay();
    continuation.isNextRefused = BattleSelection::Instance().currentStage == possibleLastStage;
    Continue(continuation);
}

bool DailyWeaponStageClearPopup::HasTicket() const {
    if (DailyStages::Tickets(CDataManager::userData()) > 0) {
        return true;
    }
    ShowToast(CDataManager::GetStrExTableLocale(TextId::NoTicketLeft), kToastSeconds, ClickLockType_SizeBig);
    return false;
}

} // namespace varnok

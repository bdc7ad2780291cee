/*
 * Shows the result of a won ladder stage and leads on to the next stage or the lobby.
 * SetStageClearPopup first asks whether the win still counts; if not, it only shows a message that
 * leads back to the lobby. Otherwise the prize is settled at once, while coins, stage data and
 * gained items are saved in OnCountdownEnd.
 */
#include "stages/ladder/LadderStageClearPopup.h"

#include "battle/CGameManager.h"
#include "core/CTimeManager.h"
#include "core/popups/CPopupManager.h"
#include "core/popups/CommonTextPopup.h"
#include "core/popups/ServerEventPopup.h"
#include "core/scenes/CSceneManager.h"
#include "data/CDataManager.h"
#include "data/TextIds.h"
#include "stages/entry/StageLooks.h"
#include "stages/ladder/LadderSettlement.h"
#include "state/LogCategory.h"
#include "state/UserData.h"

namespace varnok {
namespace {

using enum eCommonTextPopupType;

} // namespace

void LadderStageClearPopup::Open(float clearTotalSeconds) {
    const Ladder& ladder = LadderOf(BattleSelection::Instance().stageBattleType);
    OpenPopup<LadderStageClearPopup>(std::string(ladder.name) + "StageClearPopup")
        .SetStageClearPopup(clearTotalSeconds);
}

void LadderStageClearPopup::SetStageClearPopup(float clearTotalSeconds) {
    UserData& user = CDataManager::userData();
    const int stageId = BattleSelection::Instance().currentStage;
    const bool isDiscarded = IsLadderClearDiscarded(user, CTimeManager::Instance(), ladder.type, stageId);
    // A discarded win saves nothing on the way out.
    SetStageClearBase(!isDiscarded);
    // Leaving here skips the settlement, so neither the counter nor the wallet changes, and no
    // continuation is started.
    if (isDiscarded) {
        Discard();
        return;
    }
    stageNameText.SetText(StageNameOf(LadderRow(ladder.type, stageId)));
    const CharacterStatus& status = CGameManager::Instance().characterStatus;
    // The rates are given by position, training points first and gold second.
    const StagePayout payout = SettleLadderClear(user, ladder, stageId, {status.trainingPointRate, status.goldRate});
    SetClearTime(clearTotalSeconds);
    ShowPayout(payout);
    // Has to follow the settlement, because it asks whether the player can go on from the
    // counter's new place.
    SetAutoStartCheck();
}

void LadderStageClearPopup::OnClickNextStage() {
    if (const std::optional<Refusal> refusal = RefuseLadderNext(CDataManager::userData(), ladder.type)) {
        // The text id tells a finished ladder from the other refusals; the message is shown either
        // way, and only the click mode of the toast differs.
        const bool isFinished = refusal->textId == ladder.finishedText;
        ShowToast(refusal->GetMessage(), kToastSeconds, isFinished ? ClickUnlockType_SizeBig : ClickLockType_SizeBig);
    } else {
        StageClearBase::OnClickNextStage();
    }
}

void LadderStageClearPopup::OnCountdownEnd(ResultExit exit) {
    UserData& user = CDataManager::userData();
    {
        // The inner block ends the life of this object before LeaveSaved runs, so the exit must
        // stay outside the block.
        SaveTogether together(user);
        user.SetCoinData(true, LogCategory::Log(eLogCategory::StageClear, eLogCategory::StageClearReward),
                         ClearStageName());
        user.SetStageData(true);
        // A coin prize brings no items, and then the inventory is not saved.
        if (!GainedItems().empty()) {
            const Json items = LogCategory::GetLogItems(GainedItems());
            user.SetInventoryData(
                true, LogCategory::EquipInsert(eLogCategory::StageClear, eLogCategory::StageClearReward, items),
                ClearStageName());
        }
    }
    LeaveSaved(exit);
}

void LadderStageClearPopup::SetAutoStartCheck() {
    const std::optional<Refusal> refusal = RefuseLadderNext(CDataManager::userData(), ladder.type);
    // Reaching the end of the ladder is no cause for a toast here, while another refusal is
    // explained. Both lead to the lobby with the next stage refused.
    if (refusal && refusal->textId != ladder.finishedText) {
        ShowToast(refusal->GetMessage());
    }
    Continuation continuation = refusal ? Continuation::ToLobby() : Continuation::ToNextStage();
    continuation.isNextRefused = refusal.has_value();
    Continue(continuation);
}

// The scene change is passed on as the callback of closing the server popup. Neither lambda
// captures anything, so they do not depend on this popup still being there.
void LadderStageClearPopup::Discard() {
    CPopupManager::Instance().OpenServerPopup<ServerEventPopup>().SetServerEventPopup(
        CDataManager::GetStrExTableLocale(ladder.discardText),
        [] {
            CPopupManager::Instance().CloseServerPopup(
                [] { CSceneManager::Instance().ChangeScene(eScene::LobbyScene); });
        },
        true, CDataManager::GetStrDefTableLocale(BuiltinId::Ok));
}

} // namespace varnok

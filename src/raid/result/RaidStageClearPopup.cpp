/*
 * Settles and saves a finished attempt first, then fills the result screen from the settlement and
 * the damage meters. The last step picks what follows without a tap: next stage, replay or lobby.
 * The count of attempts in a row lives in the shared battle selection, so it outlasts this popup,
 * and the two buttons raise it when the player goes on by hand.
 */
#include "raid/result/RaidStageClearPopup.h"

#include "base/Format.h"
#include "core/CTimeManager.h"
#include "core/popups/CPopupManager.h"
#include "core/popups/CommonTextPopup.h"
#include "core/popups/ServerEventPopup.h"
#include "core/scenes/CSceneManager.h"
#include "data/CDataManager.h"
#include "data/TextIds.h"
#include "platform/InGameLogAnalytics.h"
#include "raid/result/RaidResultSave.h"
#include "state/BattleSelection.h"
#include "state/UserData.h"

namespace varnok {
namespace {

using enum eCommonTextPopupType;

constexpr char kRaidTicket[] = "RaidStageTicket";

// Gives a reference into the shared selection, so a decrement or an assignment through it changes
// the count that the next attempt reads.
int& AttemptsLeft() {
    return BattleSelection::Instance().raidStageBattleCount;
}

int64_t Tickets() {
    return CDataManager::userData().coinData.GetCurrentCoin(kRaidTicket);
}

} // namespace

// The save comes before anything is drawn, because the percent left and the payout exist only in
// its result. The automatic continuation comes late, since it depends on the saved progress, the
// tickets and the attempts left.
void RaidStageClearPopup::SetStageClearPopup(const RaidOutcome& outcome, const RaidMeters& meters,
                                             const CharacterStatus& leader) {
    UserData& user = CDataManager::userData();
    const int stageId = BattleSelection::Instance().currentStage;
    const std::optional<RaidSettlement> settlement =
        SaveRaidResult(user, stageId, outcome, leader, CTimeManager::Instance().IsInInitializingTime());
    // A discarded attempt leaves before the attempt count is touched and before any analytics are
    // sent.
    if (!settlement) {
        Discard();
        return;
    }
    isSavedAtOpening = true;
    SetStageClearBase(outcome.isClear);
    // Only a loss uses up one of the attempts in a row: 3 become 2 after a loss and stay 3 after a
    // clear.
    if (!outcome.isClear) {
        --AttemptsLeft();
    }
    raidStageTable = &CDataManager::dicRaidStageTable.At(stageId);
    stageNameText.SetText(CDataManager::GetStrTableLocale(raidStageTable->stageNameDescId));
    clearEffectRoot.SetActive(outcome.isClear);
    failEffectRoot.SetActive(!outcome.isClear);
    SetDamageCalculator(meters);
    remainEnemyHpText.SetText(
        Format(CDataManager::GetStrExTableLocale(TextId::RaidBossHpLeft), settlement->remainEnemyHpPercent));
    SetClearTime(outcome.clearTotalSeconds);
    ShowPayout(settlement->payout);
    SetAutoStartCheck(outcome.isClear);
    InGameLogAnalytics::Analytics::SendStageClear(eStageBattleType::RaidStage, stageId);
}

// Row and meter share the index of the position. Every share, the pet's too, is measured against
// the same total, `playerAllDamage`.
void RaidStageClearPopup::SetDamageCalculator(const RaidMeters& meters) {
    for (int i = 0; i < kPositions; ++i) {
        RaidDamageCalculatorViewer& row = *raidDamageCalculatorViewers[i];
        row.Init(i);
        // A place that dealt nothing, or stood empty, has no row.
        row.SetActive(meters.members[i].accureDamage != 0);
        row.UpdateDamageCalculator(
            {.accureDamage = meters.members[i].accureDamage,
             .shownShare = GetMeterShare(meters.members[i].accureDamage, meters.playerAllDamage)});
    }
    // Unlike the members' rows, this one is not hidden when its damage is zero.
    whiteTigerCalculatorViewer->Init(RaidDamageCalculatorViewer::kPetRow);
    whiteTigerCalculatorViewer->UpdateDamageCalculator(
        {.accureDamage = meters.pet.accureDamage,
         .shownShare = GetMeterShare(meters.pet.accureDamage, meters.playerAllDamage)});
}

void RaidStageClearPopup::SetAutoStartCheck(bool isClear) {
    const UserData& user = CDataManager::userData();
    // Going on by itself needs a table row for the player's reachable stage, an attempt left and a
    // ticket; if one of them fails, the lobby follows, won or lost.
    const bool canGoOn = CDataManager::dicRaidStageTable.Contains(user.stageData.raidPossibleStageType1) &&
                         AttemptsLeft() > 0 && Tickets() > 0;
    Continuation continuation = !canGoOn  ? Continuation::ToLobby()
                                : isClear ? Continuation::ToNextStage()
                                          : Continuation::ToReplay();
    // The refusals are set apart from the choice above. With no attempts left but 2 tickets, the
    // lobby is chosen, yet a replay is not refused.
    continuation.isNextRefused = IsLastStage();
    continuation.isReplayRefused = Tickets() <= 0;
    Continue(continuation);
}

// A tap may come when the attempts in a row are used up. Raising 0 to 1 grants the one attempt
// asked for, while a count of 3 stays 3.
void RaidStageClearPopup::OnClickCurrentStage() {
    if (HasTicket()) {
        AttemptsLeft() = std::max(AttemptsLeft(), 1);
        StageClearBase::OnClickCurrentStage();
    }
}

// The ticket is checked first, so a player without one on the last stage sees the ticket message.
void RaidStageClearPopup::OnClickNextStage() {
    if (!HasTicket()) {
        return;
    }
    if (IsLastStage()) {
        ShowToast(CDataManager::GetStrExTableLocale(TextId::RaidAllDone), kToastSeconds, ClickLockType_SizeBig);
        return;
    }
    AttemptsLeft() = std::max(AttemptsLeft(), 1);
    StageClearBase::OnClickNextStage();
}

bool RaidStageClearPopup::HasTicket() const {
    if (Tickets() > 0) {
        return true;
    }
    ShowToast(CDataManager::GetStrExTableLocale(TextId::RaidNoTicket), kToastSeconds, ClickLockType_SizeBig);
    return false;
}

// Compares an id with the number of rows, which relies on the stage ids running from 1 without
// gaps.
bool RaidStageClearPopup::IsLastStage() const {
    return BattleSelection::Instance().currentStage == CDataManager::dicRaidStageTable.Count();
}

// The scene changes in the callback given to the closing of the server popup, not beside it.
void RaidStageClearPopup::Discard() {
    CPopupManager::Instance().OpenServerPopup<ServerEventPopup>().SetServerEventPopup(
        CDataManager::GetStrExTableLocale(TextId::RaidResetDiscarded),
        [] {
            CPopupManager::Instance().CloseServerPopup(
                [] { CSceneManager::Instance().ChangeScene(eScene::LobbyScene); });
        },
        true, CDataManager::GetStrDefTableLocale(BuiltinId::Ok));
}

} // namespace varnok

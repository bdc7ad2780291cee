/*
 * Carries a battle result from its title to the next scene. A subclass calls SetStageClearBase
 * first, may then show a payout, and starts the countdown with Continue. Unless overridden, the
 * buttons and the countdown both end in Leave, which saves a win not yet saved, and then in
 * LeaveSaved, which changes the scene. `isClear` and `isSavedAtOpening` decide about the save,
 * `isButtonClickEvent` whether a battle may still be chosen.
 */
#include "stages/results/StageClearBase.h"

#include "base/Format.h"
#include "core/CSoundManager.h"
#include "core/CSpriteManager.h"
#include "core/define/Numbers.h"
#include "core/popups/CommonTextPopup.h"
#include "core/scenes/CSceneManager.h"
#include "data/CDataManager.h"
#include "engine/Time.h"
#include "rules/stages/StageKinds.h"
#include "stages/entry/BattleStart.h"
#include "state/UserData.h"

namespace varnok {
namespace {

constexpr float kLastBeatSeconds = 0.2f;

} // namespace

bool StageClearBase::OnBackButton() {
    OnClickLobby();
    return true;
}

void StageClearBase::SetStageClearBase(bool isWon) {
    const BattleSelection& selection = BattleSelection::Instance();
    isClear = isWon;
    clearStageName = GetClearStageName(selection.stageBattleType, selection.currentStage);
    titleImage.SetSprite(CSpriteManager::GetLocaleSprites(isWon ? "Stage_Clear_Font" : "Stage_Failed_Font"));
}

void StageClearBase::SetClearTime(float clearTotalSeconds) {
    clearTimeValue.SetText(Define::GetClockTimeString_WithHour(clearTotalSeconds));
}

void StageClearBase::ShowPayout(const StagePayout& payout) {
    liDropItemDatas = payout.liDropItemDatas;
    rewardBoard->Show(payout);
    if (payout.bagFullNotice) {
        ShowToast(payout.bagFullNotice->GetMessage());
    }
}

void StageClearBase::ShowSettled(const std::function<StagePayout()>& settle) {
    {
        SaveTogether together(CDataManager::userData());
        // ShowPayout must come before SaveResult, since it fills the item list that SaveResult
        // stores.
        ShowPayout(settle());
        SaveResult();
    }
    isSavedAtOpening = true;
}

void StageClearBase::Continue(const Continuation& continuation) {
    lobbyButton.SetFlag("highlighted", continuation.exit == ResultExit::Lobby);
    currentStageButton.SetFlag("highlighted", continuation.exit == ResultExit::Replay);
    nextStageButton.SetFlag("highlighted", continuation.exit == ResultExit::NextStage);
    currentStageButton.SetFlag("refused", continuation.isReplayRefused);
    nextStageButton.SetFlag("refused", continuation.isNextRefused);
    Start(StageRestartCountdownAsync(continuation.seconds, continuation.title, continuation.exit));
}

// The title is taken by value because the coroutine can outlive the Continuation it came from. A
// restart time of 5 shows 5 down to 0 and ends after about 5.2 seconds, the 0 staying for the last
// 0.2.
Routine StageClearBase::StageRestartCountdownAsync(int restartTime, std::string restartTitle, ResultExit exit) {
    for (int left = restartTime; left >= 0; --left) {
        restartCountdownText.SetText(Format(restartTitle, left));
        const float wait = left > 0 ? 1 : kLastBeatSeconds;
        co_await Seconds(wait);
    }
    OnCountdownEnd(exit);
}

void StageClearBase::LeaveByButton(ResultExit exit) {
    PlaySound(eSound::Common_Normal_Touch);
    // Once a battle has been chosen, replay and next stage are ignored, while the lobby button
    // still works.
    if (exit == ResultExit::Lobby || !isButtonClickEvent) {
        Time::SetTimeScale(1);
        Leave(exit);
    }
}

void StageClearBase::Leave(ResultExit exit) {
    if (isClear && !isSavedAtOpening) {
        SaveResult();
    }
    LeaveSaved(exit);
}

void StageClearBase::LeaveSaved(ResultExit exit) {
    if (exit == ResultExit::Lobby) {
        CSceneManager::Instance().ChangeScene(eScene::LobbyScene);
    } else if (!std::exchange(isButtonClickEvent, true)) {
        // Reached at most once: the exchange above sets the flag, so a countdown that ends after a
        // tap cannot raise `currentStage` a second time.
        if (exit == ResultExit::NextStage) {
            ++BattleSelection::Instance().currentStage;
        }
        CSceneManager::Instance().ChangeScene(BattleSceneOf(BattleSelection::Instance().stageBattleType));
    }
}

void StageClearBase::SaveResult() const {
    SaveStageResult(CDataManager::userData(), eLogCategory::StageClearReward, clearStageName, liDropItemDatas,
                    {"PlayerData", "StageData"});
    if (CurrentStageKind().keepsCharge) {
        CDataManager::userData().SetGachaRewardData(true);
    }
}

} // namespace varnok

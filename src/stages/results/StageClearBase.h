#pragma once

#include <functional>

#include "core/popups/CPopupBase.h"
#include "engine/Routine.h"
#include "stages/results/Continuation.h"
#include "stages/results/RewardBoard.h"

namespace varnok {

/// What the results of all battles share: the three ways out, the countdown to one of them, and the save that a win
/// gets on the way. It stays until the scene changes.
class StageClearBase : public CPopupBase {
public:
    using CPopupBase::CPopupBase;

    // A result that refuses a way out does so in its override.
    virtual void OnClickCurrentStage() { LeaveByButton(ResultExit::Replay); }
    virtual void OnClickNextStage() { LeaveByButton(ResultExit::NextStage); }
    virtual void OnClickLobby() { LeaveByButton(ResultExit::Lobby); }

    bool OnBackButton() override;

protected:
    void SetStageClearBase(bool isWon);
    virtual void SetClearTime(float clearTotalSeconds);
    /// Its items are saved with the result.
    void ShowPayout(const StagePayout& payout);
    /// Settles a win, shows its payout and stores the stage's progress with its rewards as one change.
    void ShowSettled(const std::function<StagePayout()>& settle);

    /// Marks the buttons and starts the countdown.
    void Continue(const Continuation& continuation);
    virtual void OnCountdownEnd(ResultExit exit) { Leave(exit); }
    /// The way out for a result that has saved what it won in its own way.
    void LeaveSaved(ResultExit exit);
    const ItemList& GainedItems() const { return liDropItemDatas; }
    const std::string& ClearStageName() const { return clearStageName; }

    Label stageNameText{this, "stageNameText"};
    /// Set by a result that saved all it won when it opened: leaving it saves nothing more.
    bool isSavedAtOpening = false;

private:
    Routine StageRestartCountdownAsync(int restartTime, std::string restartTitle, ResultExit exit);
    void LeaveByButton(ResultExit exit);
    void Leave(ResultExit exit);
    void SaveResult() const;

    Picture titleImage{this, "titleImage"};
    Label clearTimeValue{this, "clearTimeValue"};
    Label restartCountdownText{this, "restartCountdownText"};
    Child<RewardBoard> rewardBoard{this, "rewardBoard"};
    Button lobbyButton{this, "lobbyButton", [this] { OnClickLobby(); }};
    Button currentStageButton{this, "currentStageButton", [this] { OnClickCurrentStage(); }};
    Button nextStageButton{this, "nextStageButton", [this] { OnClickNextStage(); }};

    bool isClear = false;
    bool isButtonClickEvent = false; ///< Another battle has been chosen.
    std::string clearStageName;
    ItemList liDropItemDatas;
};

} // namespace varnok

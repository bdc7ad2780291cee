#pragma once

#include "engine/Slot.h"
#include "stages/results/RewardBoard.h"
#include "widgets/panels/BackKeyPanel.h"

namespace varnok {

/// The panel of a sweep, which pays a cleared stage without a battle. It belongs to its tab, which checks first.
class FastClearBase : public BackKeyPanel {
public:
    using BackKeyPanel::BackKeyPanel;

    /// Pays and saves, shows what was paid, and then runs `actCloseAction`.
    void SetOpenFastClearPopup(const Action& actCloseAction, const StageTable& clickedStageTable);
    void CloseFastClearPopup() { OnClickClose(); }

    /// Opens the lobby's level-up popup.
    static inline Slot<void(int level)> actOpenLevelUpPopup;

protected:
    /// Gives what is to be shown.
    virtual StagePayout Sweep(const StageTable& row, RewardRates rates) = 0;
    /// Whether the lobby's mission badge is looked at again afterwards.
    virtual bool RefreshesMissionBadge() const { return true; }

private:
    Picture titleImage{this, "titleImage"};
    Label stageNameText{this, "stageNameText"};
    Child<RewardBoard> rewardBoard{this, "rewardBoard"};
};

} // namespace varnok

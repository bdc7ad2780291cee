#pragma once

#include "stages/results/StageClearBase.h"

namespace varnok {

struct DailyStageTable;

/// The result of a won weapon trial. It goes on with the series of runs that the tab started.
class DailyWeaponStageClearPopup : public StageClearBase {
public:
    using StageClearBase::StageClearBase;

    void SetStageClearPopup(float clearTotalSeconds);

    void OnClickCurrentStage() override;
    void OnClickNextStage() override;

private:
    void SetAutoStartCheck();
    /// Another run needs a ticket. Without one it says so.
    bool HasTicket() const;

    Label runsLeftText{this, "runsLeftText"};

    const DailyStageTable* dailyStageTable = nullptr;
    int possibleLastStage = 0;
};

} // namespace varnok

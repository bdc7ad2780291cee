#pragma once

#include "rules/stages/Rifts.h"
#include "stages/results/StageClearBase.h"
#include "state/BattleSelection.h"

namespace varnok {

/// The result of a won floor of either rift, opened under the rift's own name. It goes on with the series of runs that
/// the tab started, and sends a better record to the rift's board at once.
class RiftStageClearPopup : public StageClearBase {
public:
    using StageClearBase::StageClearBase;

    static void Open(float clearTotalSeconds);

    void SetStageClearPopup(float clearTotalSeconds);

    void OnClickCurrentStage() override;
    void OnClickNextStage() override;

private:
    void SetAutoStartCheck();
    /// A better record goes to the board of the floor's rift at once.
    void CheckRankRiftStage(float clearTotalSeconds) const;
    void CheckRankRiftHardStage(float clearTotalSeconds) const { CheckRankRiftStage(clearTotalSeconds); }
    /// Another run needs a ticket and room for what the floor drops. Without them it says so.
    bool MayRunAgain() const;
    bool IsLastStage() const;

    const Rift& rift = RiftOf(BattleSelection::Instance().stageBattleType);
    int stageId = 0;
};

} // namespace varnok

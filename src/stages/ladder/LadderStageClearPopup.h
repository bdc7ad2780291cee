#pragma once

#include "rules/stages/Ladders.h"
#include "stages/results/StageClearBase.h"
#include "state/BattleSelection.h"

namespace varnok {

/// The result of a won ladder or trip stage, opened under the ladder's own name. It has no replay: a stage of a
/// ladder pays once.
class LadderStageClearPopup : public StageClearBase {
public:
    using StageClearBase::StageClearBase;

    static void Open(float clearTotalSeconds);

    void SetStageClearPopup(float clearTotalSeconds);

    void OnClickCurrentStage() override {}
    void OnClickNextStage() override;

protected:
    /// The countdown saves no player record.
    void OnCountdownEnd(ResultExit exit) override;

private:
    void SetAutoStartCheck();
    void Discard();

    const Ladder& ladder = LadderOf(BattleSelection::Instance().stageBattleType);
};

} // namespace varnok

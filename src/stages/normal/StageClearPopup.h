/*
 * Declares the won-stage popup, which replaces the replay, next-stage and countdown exits of its
 * base with its own.
 */
#pragma once

#include "rules/stages/Road.h"
#include "stages/results/StageClearBase.h"

namespace varnok {

/// The result of a won normal or hard stage.
class StageClearPopup : public StageClearBase {
public:
    using StageClearBase::StageClearBase;

    void SetStageClearPopup(float clearTotalSeconds);

    void OnClickCurrentStage() override;
    void OnClickNextStage() override;

protected:
    void OnCountdownEnd(ResultExit exit) override;

private:
    void SetAutoStartCheck();
    void Refuse(const std::string& reason) const;

    // Both are read once at construction, so they still name the finished stage after LeaveSaved
    // raises `currentStage`.
    const Road road{BattleSelection::Instance().stageBattleType};
    const int stageId = BattleSelection::Instance().currentStage;
};

} // namespace varnok

/*
 * Sweeps a boss stage through SweepBossStage, on a road built from the type that the stage tab put
 * in BattleSelection.
 */
#include "stages/normal/NormalStageBossFastClearPopup.h"

#include "data/CDataManager.h"
#include "stages/normal/RoadSettlement.h"

namespace varnok {

StagePayout NormalStageBossFastClearPopup::Sweep(const StageTable& row, RewardRates rates) {
    return SweepBossStage(CDataManager::userData(), Road(BattleSelection::Instance().stageBattleType),
                          row.stage_TableId, rates);
}

} // namespace varnok

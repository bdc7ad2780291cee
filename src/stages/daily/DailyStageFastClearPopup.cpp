/*
 * Pays out one sweep of a daily stage by handing the row's id to the daily settlement.
 */
#include "stages/daily/DailyStageFastClearPopup.h"

#include "data/CDataManager.h"
#include "stages/daily/DailySettlement.h"

namespace varnok {

StagePayout DailyStageFastClearPopup::Sweep(const StageTable& row, RewardRates rates) {
    return SweepDailyStage(CDataManager::userData(), row.stage_TableId, rates);
}

} // namespace varnok

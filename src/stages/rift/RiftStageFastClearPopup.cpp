/*
 * Hands the sweep to the shared settlement; SetRift must come first, because the rift pointer
 * starts null and both methods follow it.
 */
#include "stages/rift/RiftStageFastClearPopup.h"

#include "data/CDataManager.h"
#include "stages/rift/RiftSettlement.h"

namespace varnok {

StagePayout RiftStageFastClearPopup::Sweep(const StageTable& row, RewardRates rates) {
    return SweepRift(CDataManager::userData(), *rift, row.stage_TableId, rates);
}

bool RiftStageFastClearPopup::RefreshesMissionBadge() const {
    return !rift->clearMission.empty();
}

} // namespace varnok

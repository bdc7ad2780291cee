#pragma once

#include "stages/results/FastClearBase.h"

namespace varnok {

struct Rift;

/// The sweep of a cleared floor of either rift, for one ticket.
class RiftStageFastClearPopup : public FastClearBase {
public:
    using FastClearBase::FastClearBase;

    void SetRift(const Rift& swept) { rift = &swept; }

protected:
    StagePayout Sweep(const StageTable& row, RewardRates rates) override;
    /// Only the rift counts for the day's missions.
    bool RefreshesMissionBadge() const override;

private:
    const Rift* rift = nullptr;
};

} // namespace varnok

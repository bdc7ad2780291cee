#pragma once

#include "stages/results/FastClearBase.h"

namespace varnok {

/// The sweep of a cleared weapon trial, for one ticket.
class DailyStageFastClearPopup : public FastClearBase {
public:
    using FastClearBase::FastClearBase;

protected:
    StagePayout Sweep(const StageTable& row, RewardRates rates) override;
};

} // namespace varnok

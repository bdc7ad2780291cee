#pragma once

#include "stages/results/FastClearBase.h"

namespace varnok {

/// The sweep of a boss stage, on the road that the tab has selected.
class NormalStageBossFastClearPopup : public FastClearBase {
public:
    using FastClearBase::FastClearBase;

protected:
    StagePayout Sweep(const StageTable& row, RewardRates rates) override;
};

} // namespace varnok

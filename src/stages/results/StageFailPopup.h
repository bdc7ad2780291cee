#pragma once

#include "stages/results/StageClearBase.h"

namespace varnok {

/// The result of a lost stage of any kind. It pays and saves nothing.
class StageFailPopup : public StageClearBase {
public:
    using StageClearBase::StageClearBase;

    void SetStageFailPopup();
    void OnClickCurrentStage() override;
};

} // namespace varnok

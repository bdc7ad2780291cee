#pragma once

#include "growth/training/SkillRow.h"

namespace varnok {

/// One force in the training list.
class ForceStatInfo : public SkillRow {
public:
    using SkillRow::SkillRow;

    void OnClickForceStatInfo();

protected:
    void OnUpgradeStarted() override { LobbyRefresh::actUpdateGuideMission(); }

private:
    Button infoButton{this, "infoButton", [this] { OnClickForceStatInfo(); }};
};

} // namespace varnok

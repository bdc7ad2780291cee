#pragma once

#include "battle/skills/ActiveSkillViewer.h"
#include "battle/skills/CDynamicBuffManager.h"
#include "battle/skills/ISkillCaster.h"
#include "data/rows/TrainingTables.h"
#include "state/records/TrainingRecords.h"

namespace varnok {

/// The button of the equipped buff. It also times the buff's effect.
class BuffActiveSKillViewer : public ActiveSkillViewer {
public:
    using ActiveSkillViewer::ActiveSkillViewer;

    /// Without a buff the slot is empty.
    void SetBuffActiveSkill(const BuffStatData* buffStatData, ISkillCaster& battle, CDynamicBuffManager& buffIcons);

    /// True when it cannot fire now; it reports a lack of mana. Only auto battle waits for an enemy.
    bool IsCheckImpossibleSkill();

    void OnClickBuffActiveSkill();

private:
    Routine AsyncSkill();
    void SwitchEffect(bool isOn) const;

    ISkillCaster* caster = nullptr;
    CDynamicBuffManager* dynamicBuffManager = nullptr;
    const BuffStatTable* buffStatTable = nullptr;
    std::string buffNameTitleId;
    RoutineHandle effectTimer;
};

} // namespace varnok

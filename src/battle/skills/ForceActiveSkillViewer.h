#pragma once

#include "battle/skills/ActiveSkillViewer.h"
#include "battle/skills/ISkillCaster.h"
#include "data/rows/TrainingTables.h"
#include "state/records/TrainingRecords.h"

namespace varnok {

/// The button of one force slot.
class ForceActiveSkillViewer : public ActiveSkillViewer {
public:
    using ActiveSkillViewer::ActiveSkillViewer;

    /// Without a force the slot is empty. `onCast` runs after each cast. Nothing fires until the battle allows it.
    void SetForceActiveSkill(const ForceStatData* forceStatData, ISkillCaster& battle, Action onCast);

    /// True when it cannot fire now. It reports a lack of mana if nothing else stands in the way.
    bool IsCheckImpossibleSkill() const;

    void OnClickActiveSkill();

    /// Another force was cast: unless it is counting down already, it waits a moment.
    void SetImpossibleSkill();

private:
    void StartWait(float seconds);

    Picture frameImage{this, "frameImage"};
    Picture forceWeaponTypeImage{this, "forceWeaponTypeImage"};
    Picture attributeImage{this, "attributeImage"};

    ISkillCaster* caster = nullptr;
    const ForceStatTable* forceStatTable = nullptr;
    std::string forceName;
    Action actUpdateDifferentSkill;
};

} // namespace varnok

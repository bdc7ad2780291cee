#pragma once

#include "engine/Lifetime.h"
#include "growth/training/TrainableSkill.h"

// Each opens the force's popup or the buff's, for a caller that treats the two alike.
namespace varnok {

void OpenTrainingScreen(eSkillType type);
void OpenUpgradeOffer(const TrainableSkill& skill, Action onAccepted);
void OpenRunningUpgrade(const TrainableSkill& skill);
void OpenCompletedUpgrade(const TrainableSkill& skill);

} // namespace varnok

#pragma once

#include "growth/training/TrainableSkill.h"

namespace varnok {

/// The full price of `requested` steps must be in hand, but only the steps left in the level are bought and charged.
/// False when nothing was bought. The purchase is not saved.
bool BuySteps(const TrainableSkill& skill, int requested);

/// What a training screen saves as it closes. Something else may have saved the wallet since a purchase, so the records
/// do not depend on it.
void SaveTraining(const SkillKind& kind, bool hasBought);

/// One step of the guide teaches training, and allows nothing but what it asks for.
enum class GuideVerdict {
    Allowed,
    Refused,      ///< It wants another force, or the points are short.
    StepComplete, ///< The right force, but the guide's reward is to be claimed first.
};
GuideVerdict AskGuideAboutTraining(const UserData& user, const TrainableSkill& skill);

} // namespace varnok

#pragma once

#include "base/Rand.h"
#include "data/rows/CollectibleTables.h"
#include "widgets/effects/SpeechBubble.h"
#include "widgets/figures/Figure.h"

namespace varnok {

/// How a pet helps.
enum class ePetType { Attack, Buff, Function };

/// A pet's figure and its speech bubble.
class PetBase : public WorldNode {
public:
    PetBase(int petId, ePetType petType);

    virtual void Idle() { figure.SetState("Idle"); }
    virtual void Action() { figure.Trigger("Action"); }
    virtual void Run() { figure.SetState("Run"); }

    void InitPetWord() { petWordManager.InitPetWord(); }

    /// Its skills at the level that the player has raised it to.
    const PetSkillTypes& Skills() const;

    const int petId;
    const ePetType petType;
    Figure& figure;
    PetWordManager& petWordManager = Add<PetWordManager>();

protected:
    /// A chance of 0 is a skill that it has not learnt: that is not rolled at all.
    static bool RollSkill(float chance) { return chance != 0 && Rand::Percent(chance); }

    /// What every pet's set-up shares: the cool time of its first skill, which has `firstUseAfter` seconds left to run,
    /// and whether it runs. Gives its skills, for the values that are the pet's own.
    const PetSkillTypes& SetUpCooldown(bool starts, float firstUseAfter);
    /// Counts the frame into its cool time, once it runs. True when that has come round, which starts it again.
    bool IsCooledDown(float deltaTime);

    float cooldown = 0;
    float timeCheck = 0;
    bool isStart = false;
};

} // namespace varnok

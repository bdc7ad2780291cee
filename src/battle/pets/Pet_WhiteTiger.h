#pragma once

#include <functional>

#include "widgets/effects/Burst.h"
#include "widgets/figures/PetBase.h"

namespace varnok {

/// The tiger, who claws the hero's foe whenever his own cool time is up.
class Pet_WhiteTiger : public PetBase {
public:
    /// Strikes the foe that the owner of the action knows.
    using SkillAction = std::function<void(float damagePercent, float twoMultyAttack, int doubleAttack)>;

    Pet_WhiteTiger();

    void SetEvent(SkillAction action) { actSkill = std::move(action); }
    void SetWhiteTiger(bool starts);
    void SetAttackState(bool attacks) { isAttack = attacks; }
    /// On the stage his chances are rolled in every frame of a fight, and those of the frame of his blow count.
    virtual void DoUpdate(float deltaTime);
    void Run() override;

protected:
    /// Rolls the second hit first, then the double damage.
    void RollChances();

private:
    void SetAttackEffect();
    void AnimatiornEndAttack();

    BurstPool petAttackEffects{*this, 3};
    SkillAction actSkill;
    float damagePercent = 0;
    float twoMultyChance = 0;
    float doubleAttackChance = 0;
    bool isAttack = false;
    bool isDoubleAttack = false;
    bool isTwoMultyAttack = false;
};

} // namespace varnok

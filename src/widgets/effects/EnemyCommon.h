#pragma once

#include "widgets/effects/Burst.h"
#include "widgets/effects/DamageText.h"
#include "widgets/figures/Figure.h"

namespace varnok {

/// What shows on a foe that is struck: sparks, cuts, numbers and the white flash. It stands on the foe's origin.
class EnemyCommon : public WorldNode {
public:
    explicit EnemyCommon(Figure& figure);

    void SetAttackedEffect(bool isCritical, bool isUpgradeCritical, bool isSkill);

    /// The faster the attacker, the shorter the flash. During one, and for a moment after it, there is no other.
    void SetWhiteMaterial(float attackSpeed);

    void SetDeadEffect();

    /// Keeps his numbers off his health bar, at this height over his feet.
    void KeepNumbersOff(float gaugeHeight);

    DamageText& damageText = Add<DamageText>();

private:
    void PlaySkillEffects();
    Vec2 RandomPlace() const;

    Figure& figure;
    BurstPool criticalEffects{*this, 3};
    BurstPool skillEffects{*this, 2};
    BurstPool basicEffects{*this, 2};
    BurstPool skillEffects_Line{*this, 2};
    BurstPool deadEffects{*this, 1};
    bool isBaiscEffectState = false;
    bool isSkillEffectLineState = false;
    bool isPossibleAttackedMaterial = true;
};

} // namespace varnok

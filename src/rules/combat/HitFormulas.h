#pragma once

#include <cstdint>
#include <optional>

#include "rules/define/Formulas.h"
#include "rules/stats/CharacterStatus.h"

// What a blow is worth. The `Roll` functions draw the chance in it; the others only calculate, in floats, and drop
// the fraction after every step.

namespace varnok {

/// Who caused a number that the battle shows.
enum class eAttackObjectType { Player, Player_HpAbsorption, Player_Reflection, Pet, Monster };

/// An upgrade critical is always a critical too.
struct CriticalRoll {
    bool isCritical = false;
    bool isUpgradeCritical = false;
};

/// Everything about a pet's blow that its second strike repeats.
struct PetHit {
    float damagePercent = 0;
    float twoMultyAttack = 1;
    float spread = 1;
    CriticalRoll critical{};
    float criticalFactor = 1;
};

/// What a foe's blow does to the hero, and to the foe.
struct HitTaken {
    int64_t damage = 0;                 ///< At least 1.
    std::optional<int64_t> reflected{}; ///< At least 1, while the hero reflects.
};

CriticalRoll RollCritical(const CharacterStatus& hero);
/// The random factor of a blow of the hero or a pet.
float RollDamageSpread();
float RollEnemyDamageSpread();
/// Pets share the hero's criticals.
PetHit RollPetHit(const CharacterStatus& hero, float damagePercent, float twoMultyAttack);

float GetCriticalFactor(const CharacterStatus& hero, CriticalRoll critical);

int64_t GetHeroHitPower(const CharacterStatus& hero, bool isRewardAttackBuff, eAttributeFightState fightState,
                        CriticalRoll critical, float spread);
int64_t GetPetHitPower(const CharacterStatus& pets, bool isRewardAttackBuff, const PetHit& hit);
int64_t GetEnemyHitPower(int64_t attackPower, float spread);

/// The health that each of the hero's blows brings back.
int64_t GetHpAbsorption(const CharacterStatus& hero);
HitTaken GetHitTaken(const CharacterStatus& hero, int64_t monsterAttackPower);

} // namespace varnok

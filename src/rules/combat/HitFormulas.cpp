/*
 * Rolls the chance parts of a hit and works out its power. The rolls are separate from the power
 * formulas, which take the critical result and spread as arguments and so give the same answer for
 * the same input. Hero power passes through Scale once per factor, while pet power joins most of
 * its factors in one product.
 */
#include "rules/combat/HitFormulas.h"

#include "base/Numeric.h"
#include "base/Rand.h"
#include "data/CDataManager.h"

namespace varnok {
namespace {

// The amount passes through float, which holds whole numbers exactly only up to 16,777,216; larger
// ones may be rounded.
int64_t Scale(int64_t amount, float factor) {
    return CutToLong(factor * static_cast<float>(amount));
}

int64_t GetBaseAttack(const CharacterStatus& status, bool isRewardAttackBuff) {
    return CutToLong(isRewardAttackBuff ? status.rewardBuffAddAttack : status.attack);
}

float RollBetween(std::string_view minName, std::string_view maxName, float chartUnitsPerFactor) {
    return RandomSource::Shared().Range(static_cast<float>(CDataManager::GetConst(minName)) / chartUnitsPerFactor,
                                        static_cast<float>(CDataManager::GetConst(maxName)) / chartUnitsPerFactor);
}

} // namespace

CriticalRoll RollCritical(const CharacterStatus& hero) {
    const bool isCritical = Rand::Percent(hero.criticalRate);
    // The upgrade is rolled only after a critical succeeds, so it never stands alone and a plain
    // hit uses one roll fewer.
    return {.isCritical = isCritical, .isUpgradeCritical = isCritical && Rand::Percent(hero.upgradeCriticalRate)};
}

float RollDamageSpread() {
    return RollBetween("Damage_Per_Attack_Min", "Damage_Per_Attack_Max", 1);
}

float RollEnemyDamageSpread() {
    // The enemy constants are in tenths: a chart value of 9 gives a factor of 0.9.
    constexpr float kTenths = 10;
    return RollBetween("Enemy_Damage_Per_Attack_Min", "Enemy_Damage_Per_Attack_Max", kTenths);
}

// The critical comes from the hero's rates and its factor is stored in the hit, so GetPetHitPower
// needs only the pets' attack.
PetHit RollPetHit(const CharacterStatus& hero, float damagePercent, float twoMultyAttack) {
    const float spread = RollDamageSpread();
    const CriticalRoll critical = RollCritical(hero);
    return {damagePercent, twoMultyAttack, spread, critical, GetCriticalFactor(hero, critical)};
}

float GetCriticalFactor(const CharacterStatus& hero, CriticalRoll critical) {
    if (critical.isUpgradeCritical) {
        // The two damages are added before the conversion, so the upgrade extends the critical
        // factor instead of multiplying it.
        return PercentShare(hero.criticalDamage + hero.upgradeCriticalDamage);
    }
    return critical.isCritical ? PercentShare(hero.criticalDamage) : 1;
}

int64_t GetHeroHitPower(const CharacterStatus& hero, bool isRewardAttackBuff, eAttributeFightState fightState,
                        CriticalRoll critical, float spread) {
    int64_t power = GetBaseAttack(hero, isRewardAttackBuff);
    // Each step gives a whole number to the next, so changing the order of the factors can change
    // the result slightly.
    power = Scale(power, Define::GetAttributDamageRate(fightState));
    power = Scale(power, GetCriticalFactor(hero, critical));
    return Scale(power, spread);
}

int64_t GetPetHitPower(const CharacterStatus& pets, bool isRewardAttackBuff, const PetHit& hit) {
    const auto base = static_cast<float>(Scale(GetBaseAttack(pets, isRewardAttackBuff), hit.criticalFactor));
    return CutToLong(PercentShare(hit.damagePercent) * base * hit.twoMultyAttack * hit.spread);
}

int64_t GetEnemyHitPower(int64_t attackPower, float spread) {
    return Scale(attackPower, spread);
}

int64_t GetHpAbsorption(const CharacterStatus& hero) {
    return CutToLong(hero.hpAbsorptionRate);
}

HitTaken GetHitTaken(const CharacterStatus& hero, int64_t monsterAttackPower) {
    // May be negative: attack 100 against defense 130 gives -30, and the damage is then raised to
    // 1.
    const int64_t pastDefense = monsterAttackPower - CutToLong(hero.defense);
    HitTaken hit{.damage = std::max<int64_t>(pastDefense, 1)};
    if (hero.reflectionRate != 0) {
        // Reflects a share of the value before that floor: 200 past defense at a rate of 0.5 gives
        // 100. A rate other than 0 returns at least 1.
        hit.reflected = std::max<int64_t>(Scale(pastDefense, hero.reflectionRate), 1);
    }
    return hit;
}

} // namespace varnok

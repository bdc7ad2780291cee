/*
 * Changes a hero's combat figures by one modifier at a time, and takes a modifier back with the
 * inverse step. Stage debuffs end in the same switch: the stage's kind supplies the losses and the
 * resistances, and what remains of a loss is applied with isPlus false. The status that the caller
 * passes in holds all the results.
 */
#include "rules/combat/StatModifiers.h"

#include "base/Extention_Method.h"
#include "base/Numeric.h"
#include "rules/define/Formulas.h"
#include "rules/stages/StageKinds.h"

namespace varnok {
namespace {

void ApplyDebuffs(const UserData& user, CharacterStatus& hero, const StageDebuffs& stage,
                  const StageKind::Resistances& resistances, std::string_view weaponType) {
    const std::vector<std::string>& names = stage.liDebuffSkillList;
    // An empty or none first name means a stage without debuffs, whatever follows it.
    if (names.empty() || IsNoneOrEmpty(names.front())) {
        return;
    }
    for (size_t i = 0; i < names.size(); ++i) {
        const auto weaken = [&](eBuffStatusType statusType, float resistance) {
            // Names and values run in parallel. A value of 30 against a resistance of 12 takes 18;
            // a resistance of 30 or more takes nothing, since a negative loss would strengthen the
            // hero.
            if (const int64_t loss = stage.liDebuffSkillValue.at(i) - CutToLong(resistance); loss > 0) {
                ApplyStatModifier(hero, statusType, static_cast<float>(loss), false);
            }
        };
        if (names[i] == "Reduced_Enemy_Hp_Absorption") {
            weaken(eBuffStatusType::Enemy_Hp_Absorption_Rate, resistances.hpAbsorption(user, weaponType));
        } else if (names[i] == "Reduced_Critical_Chance") {
            weaken(eBuffStatusType::CriticalRate_Up_Val, resistances.criticalRate(user, weaponType));
        }
    }
}

} // namespace

void ApplyStatModifier(CharacterStatus& hero, eBuffStatusType statusType, float value, bool isPlus) {
    // Taking back divides by the same factor: 500 with factor 1.2 becomes 600, and 600 / 1.2
    // returns to 500. Subtracting 20 percent of 600 would leave 480.
    const auto multiply = [isPlus](float& stat, float factor) { stat = isPlus ? stat * factor : stat / factor; };
    const auto add = [isPlus](float& stat, float amount) { stat = isPlus ? stat + amount : stat - amount; };
    const float bonusFactor = PercentShare(value + 100);

    using enum eBuffStatusType;
    switch (statusType) {
    // Unlike the speeds' `_Mul`, this value is a percent: 20 scales by 1.2. The reward buff's
    // attack is scaled along, so both attacks keep their ratio.
    case Attack_Up_Mul:
        multiply(hero.attack, bonusFactor);
        return multiply(hero.rewardBuffAddAttack, bonusFactor);
    case Defense_Up_Per:
        return multiply(hero.defense, bonusFactor);
    case Attack_Speed_Mul:
        return multiply(hero.attackSpeed, value);
    case Attack_Speed_Val:
        return multiply(hero.attackSpeed, bonusFactor);
    case Move_Speed_Mul:
        return multiply(hero.moveSpeed, value);
    case Move_Speed_Val:
        return multiply(hero.moveSpeed, bonusFactor);
    case CriticalRate_Up_Val:
        return add(hero.criticalRate, value);
    case CriticalDamage_Up_Val:
        return add(hero.criticalDamage, value);
    case Enemy_Attack_Reflection:
        return add(hero.reflectionRate, bonusFactor);
    case Enemy_Hp_Absorption_Rate:
        add(hero.hpAbsorptionRate, value);
        // A loss larger than the rate stops at zero: 3 less 5 gives 0, not -2.
        hero.hpAbsorptionRate = std::max(hero.hpAbsorptionRate, 0.0f);
        return;
    case Enemy_Mp_Absorption_Rate:
        return add(hero.mpAbsorptionRate, value);
    case None:
    case Attack_Up_Per:
        return;
    }
}

void ApplyStatModifier(CharacterStatus& hero, CharacterStatus& pets, eBuffStatusType statusType, float value,
                       bool isPlus) {
    ApplyStatModifier(hero, statusType, value, isPlus);
    if (statusType == eBuffStatusType::Attack_Up_Mul) {
        ApplyStatModifier(pets, statusType, value, isPlus);
    }
}

// A kind that lacks resistances or a debuff chart leaves the hero as he is. Each call subtracts
// again, so call it once for a freshly built status.
void ApplyStageDebuff(const UserData& user, CharacterStatus& hero, eStageBattleType stageBattleType, int stageId,
                      std::string_view weaponType) {
    const StageKind& kind = DescriptionOf(stageBattleType);
    if (kind.resistances && kind.chart.debuffs) {
        ApplyDebuffs(user, hero, *kind.chart.debuffs(stageId), *kind.resistances, weaponType);
    }
}

} // namespace varnok

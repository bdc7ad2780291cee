/*
 * Folds attack, defense, Hp, Mp and cooldowns into one score. The two attack terms come first,
 * because their sum scales everything else: the other stats are raised to chart exponents and
 * multiplied by a power of attack, and the cooldown part grows in proportion to attack. Weights
 * and exponents are looked up by id in the battle score chart. Float and double steps are mixed on
 * purpose of the formula, and the result is rounded up once at the end.
 */
#include "rules/stats/Calculator_BattleScore.h"

#include "base/Numeric.h"
#include "data/CDataManager.h"
#include "rules/define/Formulas.h"
#include "rules/stats/Calculator_Attack.h"
#include "rules/stats/Calculator_ItemSetSpecialPassive.h"
#include "rules/stats/StatCalculators.h"
#include "state/WeaponTypes.h"

namespace varnok::Calculator_BattleScore {
namespace {

constexpr int kFullSetPieces = 5;

/// The attack that an average hit carries, criticals included, by where it comes from.
struct AttackTerms {
    // Per second and weighted by style and set, whereas the basic term is per hit and carries no
    // such weights.
    double weapon;
    double basic;
};

double GetRate(std::string_view id) {
    return CDataManager::dicBattleScoreTable.At(id).rateValue;
}

double GetFullSetWeight(const UserData& user, std::string_view weaponType) {
    for (const WornSet& set : Calculator_ItemSetSpecialPassive::SetItemSetPassive(user, weaponType)) {
        // Needs exactly five pieces, and the first such set decides. A weight of 1 leaves the
        // score as it is, both without a full set and for a set that has no rate row.
        if (set.pieces.count == kFullSetPieces) {
            const std::string id = fmt::format("Set_Group_Rate_Id_{}", set.row->setGroupId);
            return CDataManager::dicBattleScoreTable.Contains(id) ? GetRate(id) : 1;
        }
    }
    return 1;
}

AttackTerms GetAttackTerms(const UserData& user, std::string_view weaponType) {
    const auto attackOf = [&user, weaponType](eCalculator_AttackType scope) {
        // The reward buff is left out, so switching it on does not move the score.
        return static_cast<float>(Calculator_Attack::GetAllAttack_View(user, false, scope, weaponType));
    };
    const float weapon = attackOf(eCalculator_AttackType::OnlyWeapon);
    const float basic = attackOf(eCalculator_AttackType::OnlyBasicAttack);
    const float chance = PercentShare(Calculator_CriticalRate::GetAllCriticalRate_InGame(user, weaponType));
    const float damage = PercentShare(Calculator_CriticalDamage::GetAllCriticalDamage_InGame(user, weaponType));
    const float upgradeChance =
        PercentShare(Calculator_UpgradeCriticalRate::GetAllUpgradeCriticalRate_InGame(user, weaponType));
    const float upgradeDamage =
        PercentShare(Calculator_UpgradeCriticalDamage::GetAllUpgradeCriticalDamage_InGame(user, weaponType));

    // With weapon 100, chance 0.5 and damage 2, critical is 50 and the hit is worth 100 + 50 * 2 =
    // 200. An upgrade chance of 0.1 and upgrade damage of 1 add 50 * 0.1 * 3 = 15, before the
    // chart rate.
    const float critical = chance * weapon;
    // The product in the braces is worked out in float and widened afterwards. Widening earlier
    // would change the rounding, and the final ceil can turn that into a whole point.
    const double upgraded =
        double{critical * upgradeChance * (damage + upgradeDamage)} * GetRate("Upgrade_Critical_Damage_Rate");
    const double perSecond =
        (upgraded + double{weapon + critical * damage}) * double{Define::GetWeaponAttackSpeed(user, weaponType)};
    // The id is built from the weapon type, so a type that IsWeaponType rejects takes weight 1 and
    // skips the lookup.
    const double styleWeight = IsWeaponType(weaponType) ? GetRate(fmt::format("{}_Equip_Rate", weaponType)) : 1;
    return {.weapon = GetFullSetWeight(user, weaponType) * (styleWeight * perSecond),
            .basic = double{basic + chance * basic * damage}};
}

double GetCoolDownScore(const UserData& user, double attack, std::string_view weaponType) {
    const auto scoreOfElement = [&](std::string_view element) {
        const double weight = GetRate(fmt::format("BattleScore_Force_{}_CoolDown_Down_Val", element));
        return attack * (Calculator_CoolDown::GetAttributeCoolDown_InGame(user, element, weaponType) * weight);
    };
    // The reduction common to all skills has its own weight and is added to the three element
    // scores, not multiplied with them.
    const double allSkills =
        attack * (Calculator_CoolDown::GetAllCoolDown_InGame(user, weaponType) * GetRate("BattleScore_CoolDown_Val"));
    return scoreOfElement("Rock") + allSkills + scoreOfElement("Scissors") + scoreOfElement("Paper");
}

} // namespace

int64_t GetBattleScore(const UserData& user, std::string_view currentCharacterWeaponType) {
    const std::string_view weaponType = currentCharacterWeaponType;
    const AttackTerms terms = GetAttackTerms(user, weaponType);
    const double attack = terms.weapon + terms.basic;
    const double attackBonus = std::pow(attack, GetRate("Attack_Bonus_Rate"));
    const auto scoreOf = [attackBonus](int64_t stat, std::string_view exponentId) {
        // A stat of 400 with exponent 0.5 and an attack bonus of 10 adds 20 * 10 = 200.
        return std::pow(static_cast<double>(stat), GetRate(exponentId)) * attackBonus;
    };

    double score = terms.weapon;
    score += scoreOf(Calculator_Defense::GetAllDefense_View(user, weaponType), "BattleScore_Defense");
    score += scoreOf(Calculator_Hp::GetAllHp_View(user, weaponType), "BattleScore_Hp");
    score += scoreOf(Calculator_Mp::GetAllMp_View(user, weaponType), "BattleScore_Mp");
    score += terms.basic;
    score += GetCoolDownScore(user, attack, weaponType);
    // Any fraction counts as a full point: 1000.2 becomes 1001.
    return CutToLong(std::ceil(score));
}

} // namespace varnok::Calculator_BattleScore

/*
 * Takes one snapshot of the hero's stats by asking the stat calculators for a weapon style and
 * copying their answers into a plain struct. The calculators keep nothing, so the snapshot does
 * not follow later changes of equipment, pets or passives; a new call is needed for that. Attack
 * is worked out twice, without and with the reward buff, so that a battle can switch between the
 * two values without calculating again.
 */
#include "rules/stats/CharacterStatus.h"

#include "rules/stats/Calculators.h"
#include "state/WeaponTypes.h"

namespace varnok {

CharacterStatus CharacterStatus::Calculate(const UserData& user, std::string_view weaponType) {
    if (weaponType == kNotEquipped) {
        // Every field keeps its default of 0 here, the multipliers too: `forceSkillAddAttack` is 0
        // and not the 1 that a hero without a bonus gets.
        return {};
    }
    const auto attackWith = [&user, weaponType](bool isRewardBuff) {
        return static_cast<float>(
            Calculator_Attack::GetAllAttack_InGame(user, isRewardBuff, eCalculator_AttackType::AllAttack, weaponType));
    };
    // Kept in a local because it is both tested and used below, and each call would work it out
    // again.
    const float forceSkillBonus =
        Calculator_ItemSetSpecialPassive::GetItemSetSpecialPassive_SpecialForceAddAttack(user, weaponType);
    // Designated initializers must follow the order in which the struct declares its fields, so a
    // new stat goes to the same place in both. A field left out here would compile and stay 0. The
    // whole-number stats become floats, which hold every whole number only up to 16,777,216;
    // larger ones are rounded to a near value.
    return {
        .attack = attackWith(false),
        .rewardBuffAddAttack = attackWith(true),
        .defense = static_cast<float>(Calculator_Defense::GetAllDefense_InGame(user, weaponType)),
        .hp = static_cast<float>(Calculator_Hp::GetAllHp_InGame(user, weaponType)),
        .mp = static_cast<float>(Calculator_Mp::GetAllMp_InGame(user, weaponType)),
        .attackSpeed = Calculator_AttackSpeed::GetAllAttackSpeed_InGame(user, weaponType),
        .moveSpeed = Calculator_MoveSpeed::GetAllMoveSpeed_InGame(user, weaponType),
        .criticalRate = Calculator_CriticalRate::GetAllCriticalRate_InGame(user, weaponType),
        .criticalDamage = Calculator_CriticalDamage::GetAllCriticalDamage_InGame(user, weaponType),
        .upgradeCriticalRate = Calculator_UpgradeCriticalRate::GetAllUpgradeCriticalRate_InGame(user, weaponType),
        .upgradeCriticalDamage = Calculator_UpgradeCriticalDamage::GetAllUpgradeCriticalDamage_InGame(user, weaponType),
        .allCoolDown = Calculator_CoolDown::GetAllCoolDown_InGame(user, weaponType),
        .weaponForceCoolDown = Calculator_CoolDown::GetWeaponForceCoolDown_InGame(user, weaponType),
        .attribute_RockCoolDown = Calculator_CoolDown::GetAttributeCoolDown_InGame(user, "Rock", weaponType),
        .attribute_PaperCoolDown = Calculator_CoolDown::GetAttributeCoolDown_InGame(user, "Paper", weaponType),
        .attribute_ScissorsCoolDown = Calculator_CoolDown::GetAttributeCoolDown_InGame(user, "Scissors", weaponType),
        .forceSkillAddAttack = forceSkillBonus == 0 ? 1 : forceSkillBonus,
        .reflectionRate = Calculator_ReflectionRate::GetReflectionRate_InGame(),
        .hpAbsorptionRate = Calculator_HpAbsorptionRate::GetHpAbsorptionRate_InGame(user, weaponType),
        .mpAbsorptionRate = Calculator_MpAbsorptionRate::GetMpAbsorptionRate_InGame(),
        .goldRate = Calculator_GoldRate::GetAllGoldRate_InGame(user, weaponType),
        .trainingPointRate = Calculator_TrainingPointRate::GetAllTrainingPointRate_InGame(user, weaponType),
    };
}

} // namespace varnok

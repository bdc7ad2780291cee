#include "rules/stats/CharacterStatus.h"

#include "rules/stats/Calculators.h"
#include "state/WeaponTypes.h"

namespace varnok {

CharacterStatus CharacterStatus::Calculate(std::string_view weaponType) {
    if (weaponType == kNotEquipped) {
        return {};
    }
    const auto attackWith = [weaponType](bool isRewardBuff) {
        return static_cast<float>(
            Calculator_Attack::GetAllAttack_InGame(isRewardBuff, eCalculator_AttackType::AllAttack, weaponType));
    };
    const float forceSkillBonus =
        Calculator_ItemSetSpecialPassive::GetItemSetSpecialPassive_SpecialForceAddAttack(weaponType);
    return {
        .attack = attackWith(false),
        .rewardBuffAddAttack = attackWith(true),
        .defense = static_cast<float>(Calculator_Defense::GetAllDefense_InGame(weaponType)),
        .hp = static_cast<float>(Calculator_Hp::GetAllHp_InGame(weaponType)),
        .mp = static_cast<float>(Calculator_Mp::GetAllMp_InGame(weaponType)),
        .attackSpeed = Calculator_AttackSpeed::GetAllAttackSpeed_InGame(weaponType),
        .moveSpeed = Calculator_MoveSpeed::GetAllMoveSpeed_InGame(weaponType),
        .criticalRate = Calculator_CriticalRate::GetAllCriticalRate_InGame(weaponType),
        .criticalDamage = Calculator_CriticalDamage::GetAllCriticalDamage_InGame(weaponType),
        .upgradeCriticalRate = Calculator_UpgradeCriticalRate::GetAllUpgradeCriticalRate_InGame(weaponType),
        .upgradeCriticalDamage = Calculator_UpgradeCriticalDamage::GetAllUpgradeCriticalDamage_InGame(weaponType),
        .allCoolDown = Calculator_CoolDown::GetAllCoolDown_InGame(weaponType),
        .weaponForceCoolDown = Calculator_CoolDown::GetWeaponForceCoolDown_InGame(weaponType),
        .attribute_RockCoolDown = Calculator_CoolDown::GetAttributeCoolDown_InGame("Rock", weaponType),
        .attribute_PaperCoolDown = Calculator_CoolDown::GetAttributeCoolDown_InGame("Paper", weaponType),
        .attribute_ScissorsCoolDown = Calculator_CoolDown::GetAttributeCoolDown_InGame("Scissors", weaponType),
        .forceSkillAddAttack = forceSkillBonus == 0 ? 1 : forceSkillBonus,
        .reflectionRate = Calculator_ReflectionRate::GetReflectionRate_InGame(),
        .hpAbsorptionRate = Calculator_HpAbsorptionRate::GetHpAbsorptionRate_InGame(weaponType),
        .mpAbsorptionRate = Calculator_MpAbsorptionRate::GetMpAbsorptionRate_InGame(),
        .goldRate = Calculator_GoldRate::GetAllGoldRate_InGame(weaponType),
        .trainingPointRate = Calculator_TrainingPointRate::GetAllTrainingPointRate_InGame(weaponType),
    };
}

} // namespace varnok

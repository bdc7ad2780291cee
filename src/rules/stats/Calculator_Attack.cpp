#include "rules/stats/Calculator_Attack.h"

#include "data/CDataManager.h"
#include "rules/stats/Calculator_ItemSetSpecialPassive.h"
#include "rules/stats/ReachedLevels.h"
#include "rules/stats/StatTerms.h"
#include "state/UserData.h"

namespace varnok {

using namespace Calculator_Common;
using namespace StatTerms;

namespace Calculator_Attack {
namespace {

/// Where a force's or a buff's rows keep what training needs.
template <class Row>
struct TrainingColumns {
    int Row::*unlockLevel;
    int Row::*attackPerStep;
    int Row::*stepCount;
};

/// Finished levels count all their steps, and the present one those done.
template <class Row>
int GetTrainedAttack(std::span<const Row> reached, const TrainingColumns<Row>& columns, int level, int step) {
    if (reached.empty() || CDataManager::userData().playerData.level < reached.front().*columns.unlockLevel) {
        return 0;
    }
    int attack = 0;
    int rowLevel = 0;
    for (const Row& row : reached) {
        const int steps = ++rowLevel == level ? step : row.*columns.stepCount;
        attack = SaturatingAdd(attack, SaturatingMultiply(row.*columns.attackPerStep, steps));
    }
    return attack;
}

template <class Record>
int SumTrainedAttack(const OrderedMap<int, Record>& records, int (*attackOf)(const Record&)) {
    int sum = 0;
    for (const auto& [id, record] : records) {
        sum = SaturatingAdd(sum, attackOf(record));
    }
    return sum;
}

int64_t GetFlatAttack(eCalculator_AttackType scope, std::string_view weaponType) {
    int64_t flat = int64_t{GetForceStat_All()} + GetBuffStat_All();
    if (scope != eCalculator_AttackType::OnlyBasicAttack) {
        flat += GetItemStat_Multiplication("Weapon", "Attack", weaponType);
        flat += GetItemStat_Multiplication("Ring", "Attack", weaponType);
    }
    if (scope != eCalculator_AttackType::OnlyWeapon) {
        flat += WholePassive("Attack_Up_Val", weaponType) + WholeStylePassive("Attack_Up_Val", weaponType);
    }
    return flat;
}

float GetAttackUpPer(float rewardPercent, std::string_view weaponType) {
    return GetPerRate("Attack_Up_Per", weaponType) + rewardPercent +
           GetPerRate(fmt::format("{}_Attack_Up_Per", weaponType), weaponType) +
           Calculator_Costume_SpecialPassive::GetHavingCostumeCountPerPassive("Attack_Up_Per_Per_Costume") +
           GetPerRate("Attack_Up_Per_Per_Costume_Set", weaponType) +
           Calculator_ItemSetSpecialPassive::GetItemSetSpecialPassive_SpecialAttackUpPer(weaponType);
}

/// What no percent multiplies.
int64_t GetAddedAttack(std::string_view weaponType) {
    int64_t added = WholePassive("Attack_Up_AddVal", weaponType) + WholeStylePassive("Attack_Up_AddVal", weaponType);
    for (const std::string_view element : {"Rock", "Paper", "Scissors"}) {
        added += CutToLong(Calculator_Force_SpecialPassive::GetSpecialForceAttackUpVal(element));
    }
    return added;
}

} // namespace

int64_t GetAllAttack_View(bool isAddRewardAttackBuff, eCalculator_AttackType calculator_AttackType,
                          std::string_view currentCharacterWeaponType) {
    const int rewardPercent = isAddRewardAttackBuff ? CDataManager::GetConst("Reward_Value_Attack_Up_Per") : 0;
    const float percent = GetAttackUpPer(static_cast<float>(rewardPercent), currentCharacterWeaponType);
    const int64_t flat = GetFlatAttack(calculator_AttackType, currentCharacterWeaponType);
    return SaturatingAdd(WithPercentBonus(flat, percent), GetAddedAttack(currentCharacterWeaponType));
}

float GetAllAttackUpPer_View(std::string_view currentCharacterWeaponType) {
    return GetAttackUpPer(0, currentCharacterWeaponType);
}

int GetForceStat_All() {
    return SumTrainedAttack(CDataManager::userData().dicForceStatDatas, GetForceStat_One);
}

int GetForceStat_One(const ForceStatData& forceStatData) {
    const int level = forceStatData.forceLevel;
    return GetTrainedAttack(
        GetReachedLevels(CDataManager::dicForceStatTable, forceStatData.forceNameId, level),
        {&ForceStatTable::unLockLevel, &ForceStatTable::damagePerTraning, &ForceStatTable::maxTraningCount}, level,
        forceStatData.forceStep);
}

int GetBuffStat_All() {
    return SumTrainedAttack(CDataManager::userData().dicBuffStatDatas, GetBuffStat_One);
}

int GetBuffStat_One(const BuffStatData& buffStatData) {
    const int level = buffStatData.buffLevel;
    return GetTrainedAttack(
        GetReachedLevels(CDataManager::dicBuffStatTable, buffStatData.buffNameId, level),
        {&BuffStatTable::unlockLevel, &BuffStatTable::damagePerTraining, &BuffStatTable::maxTraingCount}, level,
        buffStatData.buffStep);
}

} // namespace Calculator_Attack

float Calculator_Force_SpecialPassive::GetSpecialForceAttackUpVal(std::string_view specialForceAttribute) {
    const float share = PercentShare(GetSpecialForceAttackUpVal_View(specialForceAttribute));
    float attack = 0;
    for (const auto& [id, force] : CDataManager::userData().dicForceStatDatas) {
        const std::vector<ForceStatTable>* levels = CDataManager::dicForceStatTable.Find(id);
        if (levels && levels->at(0).forceAttribute == specialForceAttribute) {
            attack += share * static_cast<float>(Calculator_Attack::GetForceStat_One(force));
        }
    }
    return attack;
}

float Calculator_Force_SpecialPassive::GetSpecialForceAttackUpVal_View(std::string_view specialForceAttribute) {
    return GetForcePassiveValues(fmt::format("Force_{}_Attack_Up_Val", specialForceAttribute));
}

int64_t Calculator_AttackSpeed::GetAllAttackSpeed_View(std::string_view currentCharacterWeaponType) {
    return CDataManager::GetConst("Char_Attack_Speed") +
           WholeItemStat("Ring", "AttackSpeed", currentCharacterWeaponType) +
           WholePassive("Attack_Speed_Val", currentCharacterWeaponType);
}

float Calculator_AttackSpeed::GetAllAttackSpeed_InGame(std::string_view currentCharacterWeaponType) {
    constexpr float kTopAttackSpeed = 6;
    const float speed = static_cast<float>(GetAllAttackSpeed_View(currentCharacterWeaponType)) * kSpeedUnit;
    return std::min(speed * Define::GetWeaponAttackSpeed(currentCharacterWeaponType), kTopAttackSpeed);
}

} // namespace varnok

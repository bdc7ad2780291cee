/*
 * Turns a player's record and the charts into attack power and attack speed. The total attack has
 * three layers: a flat part picked by scope, one summed percent bonus over it, and additions that
 * no percent touches. The training part of the flat layer walks the reached rows of each force and
 * buff, and the element bonus reuses the same per-force result. Attack speed stands apart and caps
 * its value only after the weapon factor. Nothing is stored between calls, so each result follows
 * from the arguments and the chart data alone.
 */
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
int GetTrainedAttack(const UserData& user, std::span<const Row> reached, const TrainingColumns<Row>& columns, int level,
                     int step) {
    // The first row's unlock level gates the whole force or buff, so a player below it earns 0
    // whatever the record says. The empty test has to come first, because front() of an empty span
    // is undefined.
    if (reached.empty() || user.playerData.level < reached.front().*columns.unlockLevel) {
        return 0;
    }
    int attack = 0;
    int rowLevel = 0;
    for (const Row& row : reached) {
        // Rows are numbered from 1 in span order. With level 3, step 4, ten steps per row and 2, 3
        // and 5 attack per step, the sum is 20 + 30 + 20 = 70.
        const int steps = ++rowLevel == level ? step : row.*columns.stepCount;
        attack = SaturatingAdd(attack, SaturatingMultiply(row.*columns.attackPerStep, steps));
    }
    return attack;
}

// Takes the per-record function as a pointer, so that forces and buffs share one loop and the
// total is built from the same numbers that the _One functions report.
template <class Record>
int SumTrainedAttack(const UserData& user, const OrderedMap<int, Record>& records,
                     int (*attackOf)(const UserData&, const Record&)) {
    int sum = 0;
    for (const auto& [id, record] : records) {
        sum = SaturatingAdd(sum, attackOf(user, record));
    }
    return sum;
}

int64_t GetFlatAttack(const UserData& user, eCalculator_AttackType scope, std::string_view weaponType) {
    // The cast widens the first sum before the addition, so two totals near the int limit do not
    // overflow here.
    int64_t flat = int64_t{GetForceStat_All(user)} + GetBuffStat_All(user);
    // AllAttack passes both tests and gets gear and passives, while each narrow scope passes one.
    // Training is counted before the tests, so the two narrow results added together count it
    // twice and do not equal AllAttack.
    if (scope != eCalculator_AttackType::OnlyBasicAttack) {
        flat += GetItemStat_Multiplication(user, "Weapon", "Attack", weaponType);
        flat += GetItemStat_Multiplication(user, "Ring", "Attack", weaponType);
    }
    if (scope != eCalculator_AttackType::OnlyWeapon) {
        flat += WholePassive(user, "Attack_Up_Val", weaponType) + WholeStylePassive(user, "Attack_Up_Val", weaponType);
    }
    return flat;
}

// All percents are added up and applied once, so 10 and 20 make 30 percent and do not compound.
// The fox's share enters through "Attack_Up_Per" alone, since GetPerRate adds it for no other id.
float GetAttackUpPer(const UserData& user, float rewardPercent, std::string_view weaponType) {
    return GetPerRate(user, "Attack_Up_Per", weaponType) + rewardPercent +
           GetPerRate(user, fmt::format("{}_Attack_Up_Per", weaponType), weaponType) +
           Calculator_Costume_SpecialPassive::GetHavingCostumeCountPerPassive(user, "Attack_Up_Per_Per_Costume") +
           GetPerRate(user, "Attack_Up_Per_Per_Costume_Set", weaponType) +
           Calculator_ItemSetSpecialPassive::GetItemSetSpecialPassive_SpecialAttackUpPer(user, weaponType);
}

/// What no percent multiplies.
int64_t GetAddedAttack(const UserData& user, std::string_view weaponType) {
    int64_t added =
        WholePassive(user, "Attack_Up_AddVal", weaponType) + WholeStylePassive(user, "Attack_Up_AddVal", weaponType);
    for (const std::string_view element : {"Rock", "Paper", "Scissors"}) {
        // Each element is cut to a whole number before it is added: three bonuses of 0.5 give 0,
        // where cutting their sum would give 1.
        added += CutToLong(Calculator_Force_SpecialPassive::GetSpecialForceAttackUpVal(user, element));
    }
    return added;
}

} // namespace

int64_t GetAllAttack_View(const UserData& user, bool isAddRewardAttackBuff,
                          eCalculator_AttackType calculator_AttackType, std::string_view currentCharacterWeaponType) {
    const int rewardPercent = isAddRewardAttackBuff ? CDataManager::GetConst("Reward_Value_Attack_Up_Per") : 0;
    const float percent = GetAttackUpPer(user, static_cast<float>(rewardPercent), currentCharacterWeaponType);
    const int64_t flat = GetFlatAttack(user, calculator_AttackType, currentCharacterWeaponType);
    // The added attack joins after the percent: flat 1000 with 50 percent and 30 added gives 1530.
    return SaturatingAdd(WithPercentBonus(flat, percent), GetAddedAttack(user, currentCharacterWeaponType));
}

float GetAllAttackUpPer_View(const UserData& user, std::string_view currentCharacterWeaponType) {
    // Goes through the same sum as the full attack, so the percent shown and the percent applied
    // stay in step.
    return GetAttackUpPer(user, 0, currentCharacterWeaponType);
}

int GetForceStat_All(const UserData& user) {
    return SumTrainedAttack(user, user.dicForceStatDatas, GetForceStat_One);
}

int GetForceStat_One(const UserData& user, const ForceStatData& forceStatData) {
    const int level = forceStatData.forceLevel;
    // The two charts spell their columns differently, so the shared walk receives them as member
    // pointers. Their order must match TrainingColumns: unlock level, attack per step, step count.
    return GetTrainedAttack(
        user, GetReachedLevels(CDataManager::dicForceStatTable, forceStatData.forceNameId, level),
        {&ForceStatTable::unLockLevel, &ForceStatTable::damagePerTraning, &ForceStatTable::maxTraningCount}, level,
        forceStatData.forceStep);
}

int GetBuffStat_All(const UserData& user) {
    return SumTrainedAttack(user, user.dicBuffStatDatas, GetBuffStat_One);
}

int GetBuffStat_One(const UserData& user, const BuffStatData& buffStatData) {
    const int level = buffStatData.buffLevel;
    return GetTrainedAttack(
        user, GetReachedLevels(CDataManager::dicBuffStatTable, buffStatData.buffNameId, level),
        {&BuffStatTable::unlockLevel, &BuffStatTable::damagePerTraining, &BuffStatTable::maxTraingCount}, level,
        buffStatData.buffStep);
}

} // namespace Calculator_Attack

float Calculator_Force_SpecialPassive::GetSpecialForceAttackUpVal(const UserData& user,
                                                                  std::string_view specialForceAttribute) {
    const float share = PercentShare(GetSpecialForceAttackUpVal_View(user, specialForceAttribute));
    float attack = 0;
    // A force that the player has not opened contributes 0 through GetForceStat_One. With a 20
    // percent bonus, two matching forces worth 100 and 50 earn 20 + 10 = 30.
    for (const auto& [id, force] : user.dicForceStatDatas) {
        const std::vector<ForceStatTable>* levels = CDataManager::dicForceStatTable.Find(id);
        // The first row speaks for the whole force, so a charted force needs at least one row, as
        // at(0) throws on an empty list. Forces without a chart entry are skipped.
        if (levels && levels->at(0).forceAttribute == specialForceAttribute) {
            attack += share * static_cast<float>(Calculator_Attack::GetForceStat_One(user, force));
        }
    }
    return attack;
}

float Calculator_Force_SpecialPassive::GetSpecialForceAttackUpVal_View(const UserData& user,
                                                                       std::string_view specialForceAttribute) {
    return GetForcePassiveValues(user, fmt::format("Force_{}_Attack_Up_Val", specialForceAttribute));
}

int64_t Calculator_AttackSpeed::GetAllAttackSpeed_View(const UserData& user,
                                                       std::string_view currentCharacterWeaponType) {
    return CDataManager::GetConst("Char_Attack_Speed") +
           WholeItemStat(user, "Ring", "AttackSpeed", currentCharacterWeaponType) +
           WholePassive(user, "Attack_Speed_Val", currentCharacterWeaponType);
}

float Calculator_AttackSpeed::GetAllAttackSpeed_InGame(const UserData& user,
                                                       std::string_view currentCharacterWeaponType) {
    constexpr float kTopAttackSpeed = 6;
    const float speed = static_cast<float>(GetAllAttackSpeed_View(user, currentCharacterWeaponType)) * kSpeedUnit;
    // The cap comes last and so covers the weapon factor too: a view value of 5000 is speed 5, and
    // a factor of 1.5 would make it 7.5, which is held at 6.
    return std::min(speed * Define::GetWeaponAttackSpeed(user, currentCharacterWeaponType), kTopAttackSpeed);
}

} // namespace varnok

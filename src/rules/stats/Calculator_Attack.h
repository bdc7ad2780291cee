#pragma once

#include <cstdint>
#include <string_view>

namespace varnok {

struct UserData;

struct BuffStatData;
struct ForceStatData;

/// Which flat attack is counted. Training, the percent bonuses and what is added after them always are.
enum class eCalculator_AttackType {
    OnlyWeapon,      ///< The weapon and the ring.
    OnlyBasicAttack, ///< The flat passives.
    AllAttack,
};

/// The hero's attack power in a weapon style.
namespace Calculator_Attack {

int64_t GetAllAttack_View(const UserData& user, bool isAddRewardAttackBuff,
                          eCalculator_AttackType calculator_AttackType, std::string_view currentCharacterWeaponType);
inline constexpr auto& GetAllAttack_InGame = GetAllAttack_View;

/// Without the reward buff.
float GetAllAttackUpPer_View(const UserData& user, std::string_view currentCharacterWeaponType);

// The attack that training has earned. A force or buff that the player's level has not opened earns none.
int GetForceStat_All(const UserData& user);
int GetForceStat_One(const UserData& user, const ForceStatData& forceStatData);
int GetBuffStat_All(const UserData& user);
int GetBuffStat_One(const UserData& user, const BuffStatData& buffStatData);

} // namespace Calculator_Attack

/// The bonus on the training attack of one element's forces.
namespace Calculator_Force_SpecialPassive {

float GetSpecialForceAttackUpVal(const UserData& user, std::string_view specialForceAttribute);
/// In percent.
float GetSpecialForceAttackUpVal_View(const UserData& user, std::string_view specialForceAttribute);

} // namespace Calculator_Force_SpecialPassive

namespace Calculator_AttackSpeed {

/// In thousandths, before the weapon's own factor.
int64_t GetAllAttackSpeed_View(const UserData& user, std::string_view currentCharacterWeaponType);
/// The speed of the attack motions, at most 6.
float GetAllAttackSpeed_InGame(const UserData& user, std::string_view currentCharacterWeaponType);

} // namespace Calculator_AttackSpeed
} // namespace varnok

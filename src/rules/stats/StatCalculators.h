#pragma once

#include <cstdint>
#include <string_view>

// The hero's stats other than attack, for a weapon style. A `_View` is what the status sheet shows, and an `_InGame`
// what the battle uses; for most stats they are one function.

namespace varnok {

struct UserData;

struct FlyMoveTable;

namespace Calculator_Defense {
int64_t GetAllDefense_View(const UserData& user, std::string_view weaponType);
inline constexpr auto& GetAllDefense_InGame = GetAllDefense_View;
} // namespace Calculator_Defense

namespace Calculator_Hp {
int64_t GetAllHp_View(const UserData& user, std::string_view weaponType);
inline constexpr auto& GetAllHp_InGame = GetAllHp_View;
} // namespace Calculator_Hp

namespace Calculator_Mp {
int64_t GetAllMp_View(const UserData& user, std::string_view weaponType);
inline constexpr auto& GetAllMp_InGame = GetAllMp_View;
} // namespace Calculator_Mp

/// Shown in thousandths.
namespace Calculator_MoveSpeed {
int64_t GetAllMoveSpeed_View(const UserData& user, std::string_view weaponType);
float GetAllMoveSpeed_InGame(const UserData& user, std::string_view weaponType);
/// The hero's tier of jump-run. No pointer when he is faster than every tier: he then only runs.
const FlyMoveTable* GetCurrentMoveSpeedTable(const UserData& user, std::string_view weaponType);
} // namespace Calculator_MoveSpeed

// The four critical stats are percents.

namespace Calculator_CriticalRate {
float GetAllCriticalRate_View(const UserData& user, std::string_view weaponType);
inline constexpr auto& GetAllCriticalRate_InGame = GetAllCriticalRate_View;
} // namespace Calculator_CriticalRate

namespace Calculator_CriticalDamage {
float GetAllCriticalDamage_View(const UserData& user, std::string_view weaponType);
inline constexpr auto& GetAllCriticalDamage_InGame = GetAllCriticalDamage_View;
float GetPetNineTailedFoxPassive3(const UserData& user);
} // namespace Calculator_CriticalDamage

namespace Calculator_UpgradeCriticalRate {
float GetAllUpgradeCriticalRate_View(const UserData& user, std::string_view weaponType);
inline constexpr auto& GetAllUpgradeCriticalRate_InGame = GetAllUpgradeCriticalRate_View;
} // namespace Calculator_UpgradeCriticalRate

namespace Calculator_UpgradeCriticalDamage {
float GetAllUpgradeCriticalDamage_View(const UserData& user, std::string_view weaponType);
inline constexpr auto& GetAllUpgradeCriticalDamage_InGame = GetAllUpgradeCriticalDamage_View;
} // namespace Calculator_UpgradeCriticalDamage

namespace Calculator_SpecialPassive {
/// A legacy's value, once for every legendary item of the loadout in use, whichever style is being calculated.
float GetEquipmentSum_UpgradeCriticalDamageVal(const UserData& user, std::string_view passiveId);
} // namespace Calculator_SpecialPassive

/// What is taken off cool times: shown in percent, and a fraction in battle.
namespace Calculator_CoolDown {
float GetAllCoolDown_View(const UserData& user, std::string_view weaponType);
float GetAllCoolDown_InGame(const UserData& user, std::string_view weaponType);
float GetWeaponForceCoolDown_View(const UserData& user, std::string_view weaponType);
float GetWeaponForceCoolDown_InGame(const UserData& user, std::string_view weaponType);
float GetAttributeCoolDown_View(const UserData& user, std::string_view attribute, std::string_view weaponType);
float GetAttributeCoolDown_InGame(const UserData& user, std::string_view attribute, std::string_view weaponType);
} // namespace Calculator_CoolDown

/// Health regained with each hit.
namespace Calculator_HpAbsorptionRate {
float GetHpAbsorptionRate_View(const UserData& user, std::string_view weaponType);
inline constexpr auto& GetHpAbsorptionRate_InGame = GetHpAbsorptionRate_View;
} // namespace Calculator_HpAbsorptionRate

// Only the buffs of a battle grant these two.

namespace Calculator_MpAbsorptionRate {
constexpr float GetMpAbsorptionRate_View() {
    return 0;
}
inline constexpr auto& GetMpAbsorptionRate_InGame = GetMpAbsorptionRate_View;
} // namespace Calculator_MpAbsorptionRate

namespace Calculator_ReflectionRate {
constexpr float GetReflectionRate_View() {
    return 0;
}
inline constexpr auto& GetReflectionRate_InGame = GetReflectionRate_View;
} // namespace Calculator_ReflectionRate

// The two reward rates are shown as a bonus in percent, and are a multiplier in battle.

namespace Calculator_GoldRate {
float GetAllGoldRate_View(const UserData& user, std::string_view weaponType);
float GetAllGoldRate_InGame(const UserData& user, std::string_view weaponType);
float GetPandaPassive3(const UserData& user);
} // namespace Calculator_GoldRate

namespace Calculator_TrainingPointRate {
float GetAllTrainingPointRate_View(const UserData& user, std::string_view weaponType);
float GetAllTrainingPointRate_InGame(const UserData& user, std::string_view weaponType);
float GetPandaPassive2(const UserData& user);
} // namespace Calculator_TrainingPointRate

/// How much of a stage's debuff the hero shrugs off.
namespace Calculator_Resistance {
float GetRifgtStage_Hp_Absorption_Resistance_InGame(const UserData& user, std::string_view weaponType);
float GetWantedStage_Hp_Absorption_Resistance_InGame(const UserData& user, std::string_view weaponType);
float GetRaidtStage_Hp_Absorption_Resistance_InGame(const UserData& user, std::string_view weaponType);
float GetRifgtStage_CriticalRate_Resistance_InGame(const UserData& user, std::string_view weaponType);
float GetWantedStage_CriticalRate_Resistance_InGame(const UserData& user, std::string_view weaponType);
float GetRaidtStage_CriticalRate_Resistance_InGame(const UserData& user, std::string_view weaponType);
} // namespace Calculator_Resistance

} // namespace varnok

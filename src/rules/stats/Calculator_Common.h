#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace varnok {

struct UserData;

struct ItemData;
struct MindStatData;
struct VarnokLegacyData;
struct VarnokLegacyTypeTable;

/// Sums a passive over everything that the player has, and values his items, mind stats and legacies.
/// A record that has lost its chart row is worth nothing.
namespace Calculator_Common {

/// Mind, forces, costumes and their sets, item sets, collections, titles, legacies and limit-up potentials.
float GetBasicValue(const UserData& user, std::string_view valType, std::string_view weaponType);
/// The same, and the fox's share of "Attack_Up_Per".
float GetPerRate(const UserData& user, std::string_view valType, std::string_view weaponType);

// Single sources of a passive.
float GetForcePassiveValues(const UserData& user, std::string_view passiveType);
float GetCostumeSetPassiveValues(const UserData& user, std::string_view passiveType);
/// One value for each legacy that carries it.
std::vector<float> GetVarnokLegacyPassiveValues(const UserData& user, std::string_view passiveType);

/// "Attack", "Defense", "Hp" or "Mp" of the item worn in a slot, at its level; 0 for an empty slot.
int64_t GetItemStat_Multiplication(const UserData& user, std::string_view itemType, std::string_view statType,
                                   std::string_view currentCharacterWeaponType);
/// The same of any item, at any level, `nextGrade` grades above its own.
int64_t GetItemStat_Multiplication_Info(std::string_view statType, const ItemData& itemData, int itemLevel,
                                        int nextGrade);
/// A stat that no level raises: "AttackSpeed", "MoveSpeed", "Critical_Rate", "Critical_Damage",
/// "UpgradeCritical_Rate" or "UpgradeCritical_Damage".
float GetItemStat_Value(const UserData& user, std::string_view itemType, std::string_view statType,
                        std::string_view currentCharacterWeaponType);

float GetMindStatValue_All(const MindStatData& mindStatData, int currentLevel);
/// The price of a level. Throws for a stat that the chart lacks.
int64_t GetMindStatTraingPoint(const MindStatData& mindStatData, int level);

float GetVarnokLegacyPassiveValue_One(const VarnokLegacyData& varnokLegacyData);
/// The price of the draw that follows `count` more than the player has made.
int64_t GetVarnokLegacyPriceValue_IncreasePerTraining(const UserData& user,
                                                      const VarnokLegacyTypeTable& varnokLegacyTypeTable, int count);

} // namespace Calculator_Common

namespace Calculator_Costume_SpecialPassive {

/// A costume set's passive that is paid once for every costume owned.
float GetHavingCostumeCountPerPassive(const UserData& user, std::string_view specialPerType);

} // namespace Calculator_Costume_SpecialPassive
} // namespace varnok

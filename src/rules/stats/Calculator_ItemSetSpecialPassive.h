#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "rules/stats/WornItems.h"

namespace varnok {

struct UserData;

/// A set of which two or more pieces are worn.
struct WornSet {
    const EquipmentStatTable* row; ///< The grade row of the piece that comes first in the bag.
    SetPieces pieces;
};

/// The bonuses of item sets. Wearing n pieces opens a set's steps 2 to n, and their limit-ups raise each step.
namespace Calculator_ItemSetSpecialPassive {

/// Gathers the sets that a weapon style wears.
std::vector<WornSet> SetItemSetPassive(const UserData& user, std::string_view weaponType);

float GetItemSetBasicPassive(const UserData& user, std::string_view passiveType, std::string_view weaponType);
float GetItemSetBasicPassive(std::string_view passiveType, std::span<const WornItem> loadout);

/// What `setPassiveAllCount` limit-ups add to the step `setIndex`: one value for each tier that they reach.
float GetSetPassiveLimitLimitAllValue(const EquipmentStatTable& equipmentStatTable, int setIndex,
                                      int setPassiveAllCount);

/// The attack percent of the steps that grow with force levels or with the critical chance.
float GetItemSetSpecialPassive_SpecialAttackUpPer(const UserData& user, std::string_view currentCharacterWeaponType);

/// The force levels that legacies add to such a step.
float GetForceItemPassive(const UserData& user, std::string_view passiveId);

/// What a force skill's rate is multiplied by; 0 without such a step.
float GetItemSetSpecialPassive_SpecialForceAddAttack(const UserData& user, std::string_view currentCharacterWeaponType);

} // namespace Calculator_ItemSetSpecialPassive
} // namespace varnok

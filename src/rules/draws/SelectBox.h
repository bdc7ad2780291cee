#pragma once

#include <string_view>
#include <vector>

#include "state/records/ItemData.h"

// A select box: the player picks one kind of equipment of a rarity, and gets it at once.

namespace varnok {

class UserData;
struct EquipmentStatTable;

/// The rarity of a key's first word: "Legend" 5, "Hero" 4, "Epic" 3, any other 1.
int GetItemGradeStrigToInt(std::string_view gradeWord);

/// The first stat row of every kind of equipment that a key such as "Legend" or "Legend_Weapon" offers, in the
/// charts' order.
std::vector<const EquipmentStatTable*> ListSelectableEquipment(std::string_view itemGradeMainType);

/// Makes the item at level 1 and its rarity's grade, adds it and saves the bag, and marks a first gain. There is no
/// test of the bags' room.
ItemPtr GrantSelectedItem(UserData& user, const EquipmentStatTable& row);

} // namespace varnok

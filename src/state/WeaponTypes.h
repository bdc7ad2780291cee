#pragma once

#include <algorithm>
#include <array>
#include <string_view>

namespace varnok {

/// The four weapon styles. The hero keeps one loadout and one costume for each.
inline constexpr std::array<std::string_view, 4> kWeaponTypes = {"Sword", "Axe", "Spear", "Mace"};
inline constexpr char kDefaultWeaponType[] = "Sword";

/// Stands in place of a weapon style for an item or costume that is not worn, and for an empty raid position.
inline constexpr char kNotEquipped[] = "-1";

inline constexpr char kWeaponSlot[] = "Weapon";

constexpr bool IsWeaponType(std::string_view subType) {
    return std::ranges::find(kWeaponTypes, subType) != kWeaponTypes.end();
}

/// Every weapon shares one slot; any other sub type is a slot of its own.
constexpr std::string_view SlotOfSubType(std::string_view subType) {
    return IsWeaponType(subType) ? kWeaponSlot : subType;
}

} // namespace varnok

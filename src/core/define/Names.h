#pragma once

#include <string>
#include <string_view>

/// What the charts' terms are called in the player's language. An unknown term has an empty name, unless noted.
namespace varnok::Define {

/// These three answer an unknown term with a fixed note for the developers.
std::string GetWeaponAttackSpeedString(std::string_view weaponType);
std::string GetStatTypeName(std::string_view statType);
std::string GetItemSubTypeName(std::string_view subType);

std::string GetWeaponSimpleName(std::string_view weaponType);
std::string GetAttributeName(std::string_view attribute);
std::string GetPurchaseLimitMent(std::string_view purchaseLimitType);
std::string GetCharacterOrderName(int characterOrderIndex);
std::string GetPriceTypeName(std::string_view priceType);

/// The text of "Not enough ...", whose place takes the price type's name; 0 for a type that has none.
int GetPriceTypeLackTextId(std::string_view priceType);
/// "Not enough ...".
std::string GetPriceTypeLackDescription(std::string_view priceType);

/// The first ten ranks have names of their own.
std::string GetRankName(int rank, bool isOnlyNumber);

/// The sprite of that weapon's training points.
std::string GetWeaponPointImage(std::string_view weaponType);

/// Turns each backslash-n of a chart text into a line break.
std::string GetSlashDownString(std::string_view originalString);

} // namespace varnok::Define

#pragma once

#include <cstdint>
#include <string_view>

namespace varnok {
struct UserData;
}

namespace varnok::Calculator_BattleScore {

/// One number for the hero's strength in a weapon style, for the status sheet, the rankings and the titles.
int64_t GetBattleScore(const UserData& user, std::string_view currentCharacterWeaponType);

} // namespace varnok::Calculator_BattleScore

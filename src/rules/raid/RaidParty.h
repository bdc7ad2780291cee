#pragma once

#include <optional>
#include <string_view>
#include <vector>

// The raid party's order: four positions, each holding one weapon style or none, no style twice. Position 0 leads.

namespace varnok {

struct RaidCharacterOrderData;

/// Puts a style at a position; the position that held it before becomes empty, and is returned.
std::optional<int> ChooseRaidCharacter(RaidCharacterOrderData& order, int position, std::string_view weaponType);

/// Empties a position; false, changing nothing, when it was empty.
bool ClearRaidCharacter(RaidCharacterOrderData& order, int position);

/// The positions that hold a style, in order.
std::vector<int> GetEnablePlayerOrders(const RaidCharacterOrderData& order);

/// Each position's share of its own blows, in percent.
int GetPositionDamageRate(int position);

} // namespace varnok

#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "rules/Refusal.h"

// Going into the raid from its tab: what every member must wear, the tickets, and how many attempts to play in a row.

namespace varnok {

struct UserData;

/// An item of the weapon kind worn by that style. A costume that brings its own weapon look does not count.
bool IsHavingRaidWeapon(const UserData& user, std::string_view weaponType);
bool IsHavingRaidCostume(const UserData& user, std::string_view weaponType);

/// Why the party cannot go in for `battleCount` attempts: the weekly reset, an empty leader's place, the first member
/// without a weapon or a costume, or too few tickets.
std::optional<Refusal> FindRaidStartRefusal(const UserData& user, int battleCount, bool isInResetWindow);

/// The attempts in a row after an arrow: from 1 up to the tickets held.
int StepRaidBattleCount(int battleCount, int step, int64_t tickets);

} // namespace varnok

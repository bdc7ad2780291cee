#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "base/DateTime.h"
#include "rules/Refusal.h"

// Going into the raid from its tab: what every member must wear, the tickets, and how many attempts to play in a row.

namespace varnok {

struct CostumeData;
struct ItemData;
struct UserData;

/// The first item of the weapon kind that the style wears, or none.
const ItemData* FindRaidWeapon(const UserData& user, std::string_view weaponType);
/// The costume that the style wears, or none.
const CostumeData* FindRaidCostume(const UserData& user, std::string_view weaponType);

/// An item of the weapon kind worn by that style. A costume that brings its own weapon look does not count.
bool IsHavingRaidWeapon(const UserData& user, std::string_view weaponType);
bool IsHavingRaidCostume(const UserData& user, std::string_view weaponType);

/// Why the party cannot go in for `battleCount` attempts: the weekly reset, an empty leader's place, the first member
/// without a weapon or a costume, or too few tickets.
std::optional<Refusal> FindRaidStartRefusal(const UserData& user, int battleCount, bool isInResetWindow);

/// The attempts in a row after an arrow: from 1 up to the tickets held.
int StepRaidBattleCount(int battleCount, int step, int64_t tickets);

/// When the weekly board next resets, as the tab counts down to it: one second into the coming Monday, or into the
/// Monday after when it is Monday already.
DateTime GetRaidRankResetTime(DateTime now);

/// A best score read back: the stage, and how much of its boss's health was taken, in percent.
struct RaidBest {
    int raidStageId = 0;
    double takenPercent = 0;
};
RaidBest ReadRaidBest(double score);

} // namespace varnok

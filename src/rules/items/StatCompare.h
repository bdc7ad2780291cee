#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace varnok {

class UserData;
struct ItemData;

/// One stat of an item against that of the item worn in its place.
struct ComparedStat {
    static constexpr float kNothingWorn = -1;

    bool operator==(const ComparedStat&) const = default;

    std::string statType;
    float value = 0;
    float wornValue = kNothingWorn;
    bool isFixedStat = false;
    bool isPercent = false;
    bool isUpgradeCritical = false;
    std::string valueText{}; ///< Shown as it is, without a comparison, when set.
};

/// The stats its level raises, then those it leaves, in the order of the item panel. A zero hides its line.
std::vector<ComparedStat> CompareItemStats(const UserData& userData, const ItemData& item);

/// "12 (▲ 3)" with the colour of a gain, a loss or a tie.
std::string FormatComparedStat(const ComparedStat& stat);

} // namespace varnok

#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace varnok {

class UserData;

/// What the status sheet shows: the hero as the calculators see him in the weapon style in hand.
namespace StatusSheet {

/// How a figure is written: whole, with at most two decimals, or with at most four.
enum class eFormat { Whole, Decimal, FourDecimals };

struct Row {
    int captionId = 0;
    /// For the style in hand.
    std::function<double(const UserData&, std::string_view weaponType)> source;
    eFormat format = eFormat::Decimal;
    bool isPercent = false;
};

struct Group {
    std::string_view id; ///< Of the group's rows in the sheet.
    std::vector<Row> rows;
};

constexpr size_t kGroupCount = 13;
constexpr size_t kRowCount = 64;

/// The thirteen groups, in the sheet's order. The four weapon groups list every style whatever is in hand.
std::span<const Group> GetGroups();

/// "1,234", "0.5", "1,234.5678". The row's "%" is the sheet's to add.
std::string FormatValue(eFormat format, double value);

/// The hero's level and his experience towards the next.
struct Experience {
    int64_t exp = 0;
    int64_t need = 0;
    double fill = 0;     ///< From 0 to 1.
    std::string percent; ///< Cut, not rounded, to two decimals: "99.99%" until the level is full.
};
Experience GetExperience(const UserData& userData);

} // namespace StatusSheet
} // namespace varnok

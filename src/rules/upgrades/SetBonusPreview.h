#pragma once

#include <optional>
#include <string>
#include <vector>

namespace varnok {

struct EquipmentStatTable;

/// A set's bonus steps as they would be at some total of limit-ups over its worn pieces.
namespace SetBonusPreview {

struct Line {
    int step = 0; ///< Pieces worn: 2 to 5.
    std::string passiveId;
    float baseValue = 0;
    std::optional<float> bonus; ///< None while the total is short of the step's count.
    bool operator==(const Line&) const = default;
};

/// The totals that the set's buttons offer, in step order: those of its steps that have one.
std::vector<int> GetCounts(const EquipmentStatTable& row);
/// One line for each step that has a value.
std::vector<Line> GetLines(const EquipmentStatTable& row, int limitUpTotal);

} // namespace SetBonusPreview
} // namespace varnok

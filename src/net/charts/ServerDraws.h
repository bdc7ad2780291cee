#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "data/rows/EquipmentTables.h"

// Equipment that the server draws. Features get it as items, from GetGachaBoxList.

namespace varnok {

/// Rows of the EquipmentStat chart, in the order drawn.
using DrawnEquipment = std::vector<const EquipmentStatTable*>;

/// Asks for the names of the server's draw tables, and registers them when they come.
void GetProbabilityBoxList();

/// A draw that fails, or that names equipment which the charts lack, is shown to the player and yields nothing:
/// the blocking form gives an empty list, and the other never calls back but runs `onFailure` when given.
DrawnEquipment DrawEquipment(int count, std::string_view tableName);
void DrawEquipment(int count, std::string_view tableName, std::function<void(const DrawnEquipment&)> callback,
                   std::function<void()> onFailure = {});

} // namespace varnok

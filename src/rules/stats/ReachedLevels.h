#pragma once

#include <algorithm>
#include <span>
#include <vector>

#include "base/OrderedMap.h"

namespace varnok {

/// The rows of a force's or a buff's levels 1 to `level`, as far as the chart has them.
template <class Row>
std::span<const Row> GetReachedLevels(const OrderedMap<int, std::vector<Row>>& chart, int id, int level) {
    const std::vector<Row>* rows = chart.Find(id);
    return rows ? std::span(*rows).first(std::clamp<ptrdiff_t>(level, 0, std::ssize(*rows))) : std::span<const Row>();
}

} // namespace varnok

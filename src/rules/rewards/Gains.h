#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "state/records/CollectibleRecords.h"
#include "state/records/ItemData.h"

namespace varnok {

struct GainedCoin {
    bool operator==(const GainedCoin&) const = default;

    std::string coinType;
    int64_t amount = 0;
};

/// One thing that a reward gave, for the summary that follows it.
using Gain = std::variant<GainedCoin, ItemPtr, VarnokTitleData>;
using Gains = std::vector<Gain>;

/// A new piece of equipment as rewards give it: level 1, worn by nobody, and locked so that no bulk sale takes it.
ItemPtr MakeRewardItem(const EquipmentStatTable& row, int grade);

} // namespace varnok

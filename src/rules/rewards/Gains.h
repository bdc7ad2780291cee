#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "net/eLogCategory.h"
#include "state/records/CollectibleRecords.h"
#include "state/records/ItemData.h"

namespace varnok {

class UserData;
struct EquipmentStatTable;
struct GachaBoxTable;

struct GainedCoin {
    bool operator==(const GainedCoin&) const = default;

    std::string coinType;
    int64_t amount = 0;
};

/// One thing that a reward gave, for the summary that follows it.
using Gain = std::variant<GainedCoin, ItemPtr, VarnokTitleData>;
using Gains = std::vector<Gain>;

/// A box that the server has yet to draw for a reward.
struct BoxDraw {
    const GachaBoxTable* box = nullptr;
    int count = 0;
};

/// Has the server draw the box, adds and saves the items, and only then calls `onDrawn` with them. Nothing of it
/// needs the screen that gave the box, which may have closed by then.
void DrawRewardBox(UserData& user, const BoxDraw& draw, eLogCategory category, eLogCategory desc,
                   std::string_view description, std::function<void(const ItemList&)> onDrawn);

/// A new piece of equipment as rewards give it: level 1, worn by nobody, and locked so that no bulk sale takes it.
ItemPtr MakeRewardItem(const EquipmentStatTable& row, int grade);

} // namespace varnok

#pragma once

#include <functional>
#include <string_view>

#include "engine/Routine.h"
#include "state/records/ItemData.h"

namespace varnok {

/// Has the server draw `count` new items from one of its tables; they are in no bag yet. A failure is shown to the
/// player, and gives an empty list.
ItemList GetGachaBoxList(int count, std::string_view tableName);

/// The same without blocking. After a failure it never calls back and the result is never set; `onFailure` runs
/// instead, when given, after the player has been told.
Future<ItemList> GetGachaBoxList(int count, std::string_view tableName, std::function<void(ItemList)> callback,
                                 std::function<void()> onFailure = {});

} // namespace varnok

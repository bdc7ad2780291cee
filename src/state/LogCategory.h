#pragma once

#include <string>

#include "base/Json.h"
#include "net/eLogCategory.h"
#include "state/records/ItemData.h"

/// Builds the entry that goes to the server's log with a save. An item list comes from GetLogItems; null is none.
namespace varnok::LogCategory {

Json Log(eLogCategory category, eLogCategory desc);
Json Log(eLogCategory category, eLogCategory desc, const Json& addItemList, const Json& removeItemList, bool isUpdate);

Json EquipInsert(eLogCategory category, eLogCategory desc, const Json& addItemList, const Json& removeItemList = {});
Json EquipUpdate(eLogCategory category, eLogCategory desc, const Json& updateItemList, const Json& removeItemList = {});
Json EquipRemove(eLogCategory category, eLogCategory desc, const Json& removeItemList);

/// Null when there is no item.
Json GetLogItems(const ItemList& items);
Json GetLogItems(const ItemPtr& item);

/// The Korean name in square brackets; empty for an id that the chart lacks.
std::string GetEquipName(int itemId);

} // namespace varnok::LogCategory

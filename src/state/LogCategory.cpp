/*
 * Builds the JSON entries that describe item changes in the server's log. The insert, update and
 * remove forms all pass through one Log overload, which starts from the category and description
 * and then adds three item lists. GetLogItems turns items into the records for those lists.
 */
#include "state/LogCategory.h"

#include "data/CDataManager.h"
#include "protocol/Param.h"

namespace varnok::LogCategory {
namespace {

// The caller names the lock member, because the two GetLogItems forms write it differently; the
// other members are the same in both.
Json ItemRecord(const ItemData& item, std::string_view lockMember) {
    Param record;
    record.Add("id", item.itemId);
    record.Add("grade", item.grade);
    record.Add("lv", item.itemLevel);
    record.Add("exp", item.itemExp);
    record.Add("equipSlot", item.equipmentState);
    record.Add(lockMember, item.isLock);
    record.Add("LimitUpTypes", item.liLimitUpPassiveType);
    record.Add("LimitUpValues", item.liLimitUpPassiveValues);
    record.Add("LimitUpLocks", item.liLimitUpLocks);
    return record.GetParam();
}

} // namespace

Json Log(eLogCategory category, eLogCategory desc) {
    return Json::Object({{"category", ToDesc(category)}, {"desc", ToDesc(desc)}});
}

Json Log(eLogCategory category, eLogCategory desc, const Json& addItemList, const Json& removeItemList, bool isUpdate) {
    Json entry = Log(category, desc);
    // One list serves two members, and the flag decides which of them gets it. With isUpdate true,
    // addItems is null and updateItems holds the list; with false it is the reverse.
    entry.Set("addItems", isUpdate ? Json() : addItemList);
    entry.Set("removeItems", removeItemList);
    entry.Set("updateItems", isUpdate ? addItemList : Json());
    return entry;
}

Json EquipInsert(eLogCategory category, eLogCategory desc, const Json& addItemList, const Json& removeItemList) {
    return Log(category, desc, addItemList, removeItemList, false);
}

Json EquipUpdate(eLogCategory category, eLogCategory desc, const Json& updateItemList, const Json& removeItemList) {
    return Log(category, desc, updateItemList, removeItemList, true);
}

Json EquipRemove(eLogCategory category, eLogCategory desc, const Json& removeItemList) {
    return Log(category, desc, {}, removeItemList, false);
}

Json GetLogItems(const ItemList& items) {
    // Stays null unless the loop adds a record, which is how an empty list gives null. Each
    // pointer is dereferenced, so the list must hold no null item.
    Json records;
    for (const ItemPtr& item : items) {
        records.Add(ItemRecord(*item, "isLock"));
    }
    return records;
}

// Whoever reads the server's log knows this form by its differently named lock.
Json GetLogItems(const ItemPtr& item) {
    return item ? Json::Array({ItemRecord(*item, "lock")}) : Json();
}

std::string GetEquipName(int itemId) {
    const EquimentNameTable* row = CDataManager::dicEquipmentNameTable.Find(itemId);
    // The brackets are added only around a name that was found, so a missing row gives empty text
    // and not "[]".
    return row ? "[" + CDataManager::GetStrTableLocale(row->equipmentName_TitleId, true) + "]" : "";
}

} // namespace varnok::LogCategory

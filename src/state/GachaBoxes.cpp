/*
 * Turns the equipment rows of a server draw into new item records, either blocking or through a
 * callback. Both forms share one conversion, which takes only the id and the grade from each row.
 */
#include "state/GachaBoxes.h"

#include "net/charts/ServerDraws.h"

namespace varnok {
namespace {

ItemList MakeItems(const DrawnEquipment& drawn) {
    ItemList items;
    for (const EquipmentStatTable* row : drawn) {
        items.push_back(MakeItem({.itemId = row->equipment_Id, .grade = row->grade}));
    }
    return items;
}

} // namespace

ItemList GetGachaBoxList(int count, std::string_view tableName) {
    return MakeItems(DrawEquipment(count, tableName));
}

Future<ItemList> GetGachaBoxList(int count, std::string_view tableName, std::function<void(ItemList)> callback,
                                 std::function<void()> onFailure) {
    const Future<ItemList> result;
    // The lambda holds its own copy of the future, so setting it there completes the one returned
    // below.
    DrawEquipment(
        count, tableName,
        [result, callback = std::move(callback)](const DrawnEquipment& drawn) {
            const ItemList items = MakeItems(drawn);
            // Set before the callback runs, so code in the callback already finds the result in
            // place.
            result.Set(items);
            if (callback) {
                callback(items);
            }
        },
        std::move(onFailure));
    return result;
}

} // namespace varnok

/*
 * Builds equipment from the stat chart and adds it to the user's bag, for one typed id or for
 * every id. The bulk makers fill the bag in memory first and call SetInventoryData once at the
 * end, not once per item.
 */
#include "devtools/ItemMaker.h"

#include "base/Text.h"
#include "data/CDataManager.h"
#include "state/UserData.h"

namespace varnok::ItemMaker {
namespace {

void Add(UserData& user, int id, int grade, int level) {
    user.AddItemData(MakeItem({.itemId = id, .grade = grade, .itemLevel = level}));
}

/// Walks the equipment ids in the chart's order, each with its first row.
template <class Visit>
void ForEveryId(Visit visit) {
    // Each id needs at least one row, since front() has nothing to return from an empty list.
    for (const auto& [id, rows] : CDataManager::dicEquipmentStatTable) {
        visit(rows.front());
    }
}

} // namespace

bool MakeOne(UserData& user, std::string_view typedId) {
    const std::optional<int> id = ParseInt(typedId);
    const auto* rows = id ? CDataManager::dicEquipmentStatTable.Find(*id) : nullptr;
    if (!rows) {
        return false;
    }
    Add(user, *id, rows->front().minGrade, 1);
    return true;
}

void MakeEveryTopGrade(UserData& user) {
    ForEveryId([&](const EquipmentStatTable& row) { Add(user, row.equipment_Id, kTopGrade, kTopGradeLevel); });
    user.SetInventoryData(true);
}

void MakeEveryBaseGrade(UserData& user) {
    ForEveryId([&](const EquipmentStatTable& row) {
        // Both keys are the item's base grade, and the first row found there supplies the level,
        // so the table needs a row for every base grade in use.
        const EnchantmentTable& levels = CDataManager::dicEnchantmentTable.At(row.minGrade).At(row.minGrade).front();
        Add(user, row.equipment_Id, row.minGrade, levels.maxLevel);
    });
    user.SetInventoryData(true);
}

} // namespace varnok::ItemMaker

/*
 * Lists the equipment that a select box offers and grants the piece chosen. A key such as
 * "Legend_Weapon" is split into a rarity and an optional main type, which filter the equipment
 * chart by the first row of each kind. One of the listed rows then goes to GrantSelectedItem,
 * which adds, saves and records the item.
 */
#include "rules/draws/SelectBox.h"

#include "data/CDataManager.h"
#include "data/rows/EquipmentTables.h"
#include "state/LogCategory.h"
#include "state/UserData.h"

namespace varnok {

int GetItemGradeStrigToInt(std::string_view gradeWord) {
    if (gradeWord == "Legend") {
        return 5;
    }
    if (gradeWord == "Hero") {
        return 4;
    }
    // An unknown or empty word counts as rarity 1 and is not reported.
    return gradeWord == "Epic" ? 3 : 1;
}

std::vector<const EquipmentStatTable*> ListSelectableEquipment(std::string_view itemGradeMainType) {
    const size_t split = itemGradeMainType.find('_');
    // Without an underscore, substr takes the whole key, so "Legend" still gives 5.
    const int rarity = GetItemGradeStrigToInt(itemGradeMainType.substr(0, split));
    std::string_view mainType;
    if (split != std::string_view::npos) {
        mainType = itemGradeMainType.substr(split + 1);
        // Cuts off anything after a second underscore: "Legend_Weapon_2" leaves "Weapon".
        mainType = mainType.substr(0, mainType.find('_'));
    }
    std::vector<const EquipmentStatTable*> rows;
    for (const auto& [equipmentId, grades] : CDataManager::dicEquipmentStatTable) {
        // front() on an empty list is undefined, so such a kind has to be skipped first.
        if (grades.empty()) {
            continue;
        }
        const EquipmentStatTable& first = grades.front();
        if ((split == std::string_view::npos || first.equipment_MainType == mainType) && first.minGrade == rarity) {
            // The pointer leads into the chart itself, so the list is good only while the chart's
            // rows stay in place.
            rows.push_back(&first);
        }
    }
    return rows;
}

ItemPtr GrantSelectedItem(UserData& user, const EquipmentStatTable& row) {
    ItemPtr item = MakeItem({.itemId = row.equipment_Id, .grade = row.minGrade});
    // Added before the save so that the stored bag contains it. The caller gets back the same
    // item.
    user.AddItemData(item);
    user.SetInventoryData(true,
                          LogCategory::EquipInsert(eLogCategory::InventoryGacha, eLogCategory::InventorySelectedGacha,
                                                   LogCategory::GetLogItems(item)),
                          LogCategory::GetEquipName(row.equipment_Id));
    user.CheckItemBookFirstGain_One(item);
    return item;
}

} // namespace varnok

/*
 * Picks items from the bag to be used up for a target, asking the caller's test when to stop.
 */
#include "rules/items/MaterialChoice.h"

#include "data/rows/EquipmentTables.h"
#include "state/UserData.h"

namespace varnok {

bool IsSpareItem(const ItemData& item, const ItemData& target) {
    return !item.IsEquipped() && !item.isLock && &item != &target;
}

ItemList ChooseMaterials(const UserData& userData, const ItemData& target, const MaterialChoice& choice,
                         const MaterialsEnough& isEnough) {
    const MaterialFilter filter{choice.filter};
    ItemList chosen;
    for (const ItemPtr& item : userData.liItemDatas) {
        // Asked before each item, first with an empty list, so a target that can take nothing more
        // costs no items.
        if (isEnough(chosen)) {
            break;
        }
        const EquipmentStatTable* base = item->FindBaseTable();
        // The null test has to stay ahead of base->minGrade.
        if (item->grade < choice.minGrade || !IsSpareItem(*item, target) || !base ||
            !filter.Accepts(base->minGrade, item->grade)) {
            continue;
        }
        chosen.push_back(item);
    }
    return chosen;
}

} // namespace varnok

/*
 * Finds which items of the bag a weapon style wears and pairs each with its chart rows. The other
 * functions work on that list, to find a piece by its type or to count the pieces of a set. The
 * list is built anew on each request, so a caller with several questions does better to keep one
 * and pass it on.
 */
#include "rules/stats/WornItems.h"

#include "core/define/Grades.h"
#include "data/CDataManager.h"
#include "state/UserData.h"

namespace varnok {

const EquipmentStatTable* FindGradeRow(int itemId, int grade) {
    const std::vector<EquipmentStatTable>* rows = CDataManager::dicEquipmentStatTable.Find(itemId);
    if (!rows || rows->empty()) {
        return nullptr;
    }
    // Rows are found by position, so they must rise by one grade each. With a first row of grade
    // 3, grade 5 is at index 2, and grade 2 gives -1, which is refused.
    const int index = grade - rows->front().minGrade;
    return index >= 0 && index < std::ssize(*rows) ? &(*rows)[index] : nullptr;
}

std::vector<WornItem> GetWornItems(const UserData& user, std::string_view weaponType) {
    std::vector<WornItem> loadout;
    for (const ItemPtr& item : user.liItemDatas) {
        if (!item || item->equipmentState != weaponType || !item->IsEquipped()) {
            continue;
        }
        // Since items without this row are dropped, `gradeRow` is set in every piece of the list.
        if (const EquipmentStatTable* gradeRow = FindGradeRow(item->itemId, item->grade)) {
            loadout.push_back({item.get(), item->FindBaseTable(), gradeRow});
        }
    }
    return loadout;
}

std::optional<WornItem> FindWornItem(const UserData& user, std::string_view itemType, std::string_view weaponType) {
    for (const WornItem& worn : GetWornItems(user, weaponType)) {
        if (worn.baseRow->equipment_MainType == itemType || worn.baseRow->equipment_SubType == itemType) {
            // The first match in the bag wins. It is returned as a copy, because the list ends
            // with the loop.
            return worn;
        }
    }
    return std::nullopt;
}

SetPieces CountSetPieces(std::span<const WornItem> loadout, int setGroupId) {
    SetPieces pieces;
    for (const WornItem& worn : loadout) {
        if (worn.baseRow->setGroupId == setGroupId) {
            ++pieces.count;
            // Only grades above the top one are limit-ups: a piece two above adds 2, and a lower
            // piece adds 0 instead of taking from the others.
            pieces.limitUpCount += std::max(worn.item->grade - Define::kTopGrade, 0);
        }
    }
    return pieces;
}

int ExtentionMethod::GetEquipmentItemSetCount(const UserData& user, int itemSetGroup, std::string_view weaponType) {
    return CountSetPieces(GetWornItems(user, weaponType), itemSetGroup).count;
}

int ExtentionMethod::GetLimitUpAllCount(const UserData& user, int itemSetGroup, std::string_view weaponType) {
    return CountSetPieces(GetWornItems(user, weaponType), itemSetGroup).limitUpCount;
}

} // namespace varnok

/*
 * Finds an item's chart rows by id and grade, and settles item book entries.
 */
#include "state/records/ItemData.h"

#include "data/CDataManager.h"

namespace varnok {

const EquipmentStatTable& ItemData::GetStatTable() const {
    const std::vector<EquipmentStatTable>& grades = CDataManager::dicEquipmentStatTable.At(itemId);
    // Grades follow on from the first row's minGrade: if that is 3, grade 5 is entry 2.
    return grades.at(grade - grades.at(0).minGrade);
}

const EquipmentStatTable* ItemData::FindBaseTable() const {
    const std::vector<EquipmentStatTable>* grades = CDataManager::dicEquipmentStatTable.Find(itemId);
    return grades && !grades->empty() ? &grades->front() : nullptr;
}

void ItemBookData::SetItemBookRewardGain() {
    isPossibleGain = false;
    isGain = true;
}

} // namespace varnok

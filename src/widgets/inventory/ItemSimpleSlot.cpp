/*
 * Draws a kind of item straight from its table row, with no owned item involved. Rarity decides
 * both the frame and the name's colour, and -1 stands where an owned item's grade would go. A kind
 * without a name row gets the "None" picture and an empty name.
 */
#include "widgets/inventory/ItemSimpleSlot.h"

#include "core/define/Grades.h"
#include "data/CDataManager.h"

namespace varnok {

void ItemSimpleSlot::SetItemSimpleSlot(const EquipmentStatTable& equipmentStatTable, bool isItemNameOn) {
    constexpr int kAnyGrade = -1;
    itemMinGradeBgImage.SetSprite(Define::GetGradeBg(equipmentStatTable.minGrade, kAnyGrade));
    const EquimentNameTable* name = CDataManager::dicEquipmentNameTable.Find(equipmentStatTable.equipment_Id);
    itemImage.SetSprite(name ? name->resourceName : "None");
    itemNameText.SetActive(isItemNameOn);
    itemNameText.SetText(name ? CDataManager::GetStrTableLocale(name->equipmentName_TitleId) : "");
    itemNameText.SetColor(Define::GetGradeColor(equipmentStatTable.minGrade));
}

} // namespace varnok

/*
 * Draws an item's frame, picture and stars from the equipment tables. An item without a base row
 * counts as rarity 0, and one without a name row gets the "None" picture.
 */
#include "widgets/inventory/ItemHeader.h"

#include "core/define/Grades.h"
#include "data/CDataManager.h"
#include "data/rows/EquipmentTables.h"

namespace varnok {

void ItemHeader::SetItemHeader(const ItemData& item, int stars, bool isPlainFrame) {
    constexpr int kPlainFrame = -1;
    const EquipmentStatTable* base = item.FindBaseTable();
    // The plain frame passes -1 in place of the item's grade; the stars are unaffected.
    itemGradeBgImage.SetSprite(Define::GetGradeBg(base ? base->minGrade : 0, isPlainFrame ? kPlainFrame : item.grade));
    const EquimentNameTable* name = CDataManager::dicEquipmentNameTable.Find(item.itemId);
    itemImage.SetSprite(name ? name->resourceName : "None");
    mingradeStarView->SetStar(stars);
}

} // namespace varnok

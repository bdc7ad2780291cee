/*
 * Draws an item from the data tables at a grade the caller picks, so a preview needs no changed
 * copy.
 */
#include "growth/limit/LimitUpItemView.h"

#include "base/Format.h"
#include "core/define/Grades.h"
#include "data/CDataManager.h"
#include "data/TextIds.h"

namespace varnok {

void LimitUpItemView::SetItemView(const ItemData& item, int grade) {
    const EquipmentStatTable* base = item.FindBaseTable();
    // The name's colour follows the base row's minimum grade, not the `grade` argument; without a
    // base row it falls back to 1.
    const int rarity = base ? base->minGrade : 1;
    const EquimentNameTable* name = CDataManager::dicEquipmentNameTable.Find(item.itemId);
    itemHeader->SetItemHeader(item, grade);
    itemNameText.SetText(name ? CDataManager::GetStrTableLocale(name->equipmentName_TitleId) : "");
    itemNameText.SetColor(Define::GetGradeColor(rarity));
    levelText.SetText(Format(CDataManager::GetStrExTableLocale(TextId::LevelNumber), item.itemLevel));
}

} // namespace varnok

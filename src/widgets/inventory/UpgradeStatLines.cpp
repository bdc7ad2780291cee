/*
 * Shows the values of an item's upgradable stats before and after a change of level or grade. The
 * item's main type and subtype select the stats, and each one fills the line at the same index; a
 * line without a stat is hidden.
 */
#include "widgets/inventory/UpgradeStatLines.h"

#include "core/define/Names.h"
#include "core/define/Numbers.h"
#include "data/rows/EquipmentTables.h"
#include "rules/define/Formulas.h"
#include "rules/stats/Calculator_Common.h"

namespace varnok {

void UpgradeStatLine::SetUpgradeStatLine(std::string_view statType, int64_t before, int64_t after) {
    statTitleText.SetText(Define::GetStatTypeName(statType));
    currentValueText.SetText(Define::GetThousandCutValue(before));
    afterValueText.SetText(Define::GetThousandCutValue(after));
}

// The value before is always worked out with 0 as its last argument, the one after with nextGrade.
// At the default of 0 the two differ by level alone.
void UpgradeStatLines::SetUpgradeStatLines(const ItemData& item, int currentLevel, int afterLevel, int nextGrade) {
    const EquipmentStatTable& row = item.GetStatTable();
    const std::span<const std::string_view> stats =
        Define::GetItemUpgradeStats(row.equipment_MainType, row.equipment_SubType);
    for (size_t i = 0; i < itemStatInfos.size(); ++i) {
        const bool isShown = i < stats.size();
        itemStatInfos[i]->Root().SetActive(isShown);
        if (isShown) {
            itemStatInfos[i]->SetUpgradeStatLine(
                stats[i], Calculator_Common::GetItemStat_Multiplication_Info(stats[i], item, currentLevel, 0),
                Calculator_Common::GetItemStat_Multiplication_Info(stats[i], item, afterLevel, nextGrade));
        }
    }
}

} // namespace varnok

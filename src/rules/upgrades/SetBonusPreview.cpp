/*
 * Works out from a stat row which limit-up totals a set can be previewed at, and what each bonus
 * step gives at a chosen total. The row is only read, so a preview changes no item.
 */
#include "rules/upgrades/SetBonusPreview.h"

#include "data/rows/EquipmentTables.h"
#include "rules/stats/Calculator_ItemSetSpecialPassive.h"

namespace varnok::SetBonusPreview {

std::vector<int> GetCounts(const EquipmentStatTable& row) {
    std::vector<int> counts;
    for (const auto& [step, count] : row.dicSetPassivePartsLimitCounts) {
        if (count != 0) {
            counts.push_back(count);
        }
    }
    return counts;
}

std::vector<Line> GetLines(const EquipmentStatTable& row, int limitUpTotal) {
    std::vector<Line> lines;
    for (const auto& [step, part] : row.dicSetPassiveParts) {
        if (part.setPassiveParts_Value == 0) {
            continue;
        }
        Line line{.step = step, .passiveId = part.setPassiveParts_Id, .baseValue = part.setPassiveParts_Value};
        const auto count = row.dicSetPassivePartsLimitCounts.find(step);
        // A step without a count needs 0, so its bonus is there from the start. With a count of 6,
        // a total of 5 leaves the bonus empty and 6 fills it.
        const int need = count == row.dicSetPassivePartsLimitCounts.end() ? 0 : count->second;
        if (limitUpTotal >= need) {
            line.bonus = Calculator_ItemSetSpecialPassive::GetSetPassiveLimitLimitAllValue(row, step, limitUpTotal);
        }
        lines.push_back(line);
    }
    return lines;
}

} // namespace varnok::SetBonusPreview

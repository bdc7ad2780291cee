/*
 * Builds the lines that set an item against the one worn in the slot of its sub type, then renders
 * a line as coloured text. CompareItemStats first lists the upgrade stats, which are calculated
 * from each item's own level, and then the fixed stats, which are read from the table rows.
 * FormatComparedStat works from a finished line alone, so all it knows about an empty slot is the
 * kNothingWorn mark left in wornValue.
 */
#include "rules/items/StatCompare.h"

#include <algorithm>
#include <array>

#include "base/Format.h"
#include "core/define/Names.h"
#include "data/CDataManager.h"
#include "rules/define/Formulas.h"
#include "rules/stats/Calculator_Common.h"
#include "state/UserData.h"

namespace varnok {
namespace {

/// A stat that no level raises, and how its line reads.
struct FixedLine {
    std::string_view statType;
    float EquipmentStatTable::*value;
    bool isPercent;
    bool isUpgradeCritical;
};

// The member pointers let one loop read the same column from the new row and the worn row. A fixed
// stat with no entry here gets no line, except attack speed, which is handled before the lookup.
constexpr std::array<FixedLine, 5> kFixedLines{{
    {"MoveSpeed", &EquipmentStatTable::moveSpeed, false, false},
    {"CriticalRate", &EquipmentStatTable::criticalProbability, true, false},
    {"CriticalDamage", &EquipmentStatTable::criticalDamage, true, false},
    {"UpgradeCriticalRate", &EquipmentStatTable::upgradeCriticalProbability, true, true},
    {"UpgradeCriticalDamage", &EquipmentStatTable::upgradeCriticalDamage, true, true},
}};

constexpr char kAttackSpeed[] = "AttackSpeed";

} // namespace

std::vector<ComparedStat> CompareItemStats(const UserData& userData, const ItemData& item) {
    const EquipmentStatTable& row = item.GetStatTable();
    const ItemPtr worn = userData.GetEquimentItemData(SlotOfSubType(row.equipment_SubType));
    const EquipmentStatTable* wornRow = worn ? &worn->GetStatTable() : nullptr;

    std::vector<ComparedStat> lines;
    for (const std::string_view stat : Define::GetItemUpgradeStats(row.equipment_MainType, row.equipment_SubType)) {
        const auto value =
            static_cast<float>(Calculator_Common::GetItemStat_Multiplication_Info(stat, item, item.itemLevel, 0));
        // The worn item counts at its own level, not at that of the new item, so a well upgraded
        // weaker item can still win.
        const float wornValue = worn ? static_cast<float>(Calculator_Common::GetItemStat_Multiplication_Info(
                                           stat, *worn, worn->itemLevel, 0))
                                     : ComparedStat::kNothingWorn;
        lines.push_back(ComparedStat{.statType = std::string(stat), .value = value, .wornValue = wornValue});
    }
    for (const std::string_view stat : Define::GetItemFixedStats(row.equipment_MainType, row.equipment_SubType)) {
        if (stat == kAttackSpeed) {
            // Attack speed is shown as a word. The non-empty valueText makes FormatComparedStat
            // return it at once, so wornValue can keep its default.
            lines.push_back(ComparedStat{.statType = std::string(stat),
                                         .value = row.attackSpeed,
                                         .isFixedStat = true,
                                         .valueText = Define::GetWeaponAttackSpeedString(row.equipment_SubType)});
            continue;
        }
        const FixedLine* line = std::ranges::find(kFixedLines, stat, &FixedLine::statType);
        if (line == kFixedLines.end()) {
            continue;
        }
        lines.push_back(ComparedStat{.statType = std::string(stat),
                                     .value = row.*line->value,
                                     .wornValue = wornRow ? wornRow->*line->value : ComparedStat::kNothingWorn,
                                     .isFixedStat = true,
                                     .isPercent = line->isPercent,
                                     .isUpgradeCritical = line->isUpgradeCritical});
    }
    return lines;
}

std::string FormatComparedStat(const ComparedStat& stat) {
    if (!stat.valueText.empty()) {
        return stat.valueText;
    }
    const std::string_view unit = stat.isPercent ? "%" : "";
    // This has to come before the subtraction. With the mark of -1 taken as a real value, a stat
    // of 12 would show a gain of 13 instead of 12.
    if (stat.wornValue == ComparedStat::kNothingWorn) {
        return Format("{0}{1} <color=#00FF00>(▲ {0}{1})</color>", stat.value, unit);
    }
    // The arrow carries the sign, so the number is absolute: 12 against 9 reads as a gain of 3,
    // and 9 against 12 as a loss of 3.
    const float difference = std::abs(stat.value - stat.wornValue);
    if (stat.value > stat.wornValue) {
        return Format("{0}{2} <color=#00FF00>(▲ {1}{2})</color>", stat.value, difference, unit);
    }
    if (stat.value < stat.wornValue) {
        return Format("{0}{2} <color=#FF5100>(▼ {1}{2})</color>", stat.value, difference, unit);
    }
    return Format("{0}{1} <color=#A2A2A2>(-)</color>", stat.value, unit);
}

} // namespace varnok

#include "rules/rewards/Gains.h"

#include "data/rows/EquipmentTables.h"

namespace varnok {

ItemPtr MakeRewardItem(const EquipmentStatTable& row, int grade) {
    return MakeItem({.itemId = row.equipment_Id, .grade = grade, .isLock = true});
}

} // namespace varnok

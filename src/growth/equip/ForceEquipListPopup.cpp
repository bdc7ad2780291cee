/*
 * Draws the slots in array order, numbered from 1 to match equipNumber; a null force gives the
 * plain view, any other the choosing view.
 */
#include "growth/equip/ForceEquipListPopup.h"

#include "data/CDataManager.h"
#include "data/TextIds.h"

namespace varnok {
namespace {} // namespace

void ForceEquipListPopup::DrawSlots(ForceStatData* offered) {
    titleText.SetText(CDataManager::GetStrExTableLocale(offered ? TextId::ChooseSlot : TextId::EquippedForces));
    int equipNumber = 0;
    for (const Child<ForceEquipmentInfo>& slot : liForceEquipmentInfos) {
        slot->SetForceEquipmentInfo(++equipNumber, offered);
    }
}

} // namespace varnok

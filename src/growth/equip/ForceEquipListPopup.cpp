#include "growth/equip/ForceEquipListPopup.h"

#include "data/CDataManager.h"

namespace varnok {
namespace {

constexpr int kEquippedForcesText = 1591;
constexpr int kChooseSlotText = 1592;

} // namespace

void ForceEquipListPopup::DrawSlots(ForceStatData* offered) {
    titleText.SetText(CDataManager::GetStrExTableLocale(offered ? kChooseSlotText : kEquippedForcesText));
    int equipNumber = 0;
    for (const Child<ForceEquipmentInfo>& slot : liForceEquipmentInfos) {
        slot->SetForceEquipmentInfo(++equipNumber, offered);
    }
}

} // namespace varnok

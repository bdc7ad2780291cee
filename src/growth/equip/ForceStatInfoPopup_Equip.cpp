/*
 * Offers either equipping or clearing for the force shown, and passes the outcome to the equip
 * screen. Equipping is not done here: the screen first shows the slots for a choice.
 */
#include "growth/equip/ForceStatInfoPopup_Equip.h"

#include "core/CSoundManager.h"
#include "growth/equip/EquippedSkills.h"
#include "growth/equip/ForceEquipmentPopup.h"

namespace varnok {

void ForceStatInfoPopup_Equip::SetForceStatInfoPopup_Equip(ForceStatData& record) {
    forceStatData = &record;
    equipmentButton.SetActive(!IsForceInHand(record));
    clearButton.SetActive(IsForceInHand(record));
    SetForceStatInfoPopup(record, false);
}

void ForceStatInfoPopup_Equip::OnClickForceEquipmnet() {
    PlaySound(eSound::Common_Normal_Touch);
    ForceEquipmentPopup::actUpdateEquipForce_One(*forceStatData);
}

void ForceStatInfoPopup_Equip::OnClickForceClear() {
    PlaySound(eSound::Common_Normal_Touch);
    ClearForce(*forceStatData);
    // The records are changed first, because this redraw of the slots and the next one of the
    // marks read them.
    ForceEquipmentPopup::actUpdateCurrentForceEquipView();
    ForceEquipmentPopup::actUpdateForceEquipSlotView_All();
}

void ForceStatInfoPopup_Equip::OnClickClose() {
    PlaySound(eSound::Common_Close_Touch);
    ForceEquipmentPopup::actCloseForceInfoPopup();
}

} // namespace varnok

/*
 * Draws one force's row and sends its tap to the equip screen, which opens the details.
 */
#include "growth/equip/ForceSlot.h"

#include "core/CSoundManager.h"
#include "growth/equip/EquippedSkills.h"
#include "growth/equip/ForceEquipmentPopup.h"

namespace varnok {

void ForceSlot::SetForceSlot(ForceStatData& record) {
    forceStatData = &record;
    SetForceSlotEquipState();
    SetForceSlotViewer();
}

// Kept apart from the viewer so that equipping or clearing can refresh the mark without redrawing
// the icon and texts.
void ForceSlot::SetForceSlotEquipState() {
    equipRoot.SetActive(IsForceInHand(*forceStatData));
}

void ForceSlot::SetForceSlotViewer() {
    const TrainableSkill skill(*forceStatData);
    skillIcon->SetSkill(skill);
    ShowSkillName(nameText, skill);
    levelText.SetText(skill.LevelText());
}

void ForceSlot::OnClickForceSlot() {
    PlaySound(eSound::Common_Normal_Touch);
    ForceEquipmentPopup::actOpenForceInfoPopup(*forceStatData);
}

} // namespace varnok

/*
 * Shows what one numbered slot holds and lets an offered force take its place.
 * SetForceEquipmentInfo looks up the current force afresh on each draw, so the slot follows both
 * the records and the weapon in hand. A successful choice changes the records through EquipForce,
 * then asks the equip screen to redraw itself through its static slots.
 */
#include "growth/equip/ForceEquipmentInfo.h"

#include "core/CSoundManager.h"
#include "core/popups/CommonTextPopup.h"
#include "data/CDataManager.h"
#include "data/TextIds.h"
#include "growth/equip/EquippedSkills.h"
#include "growth/equip/ForceEquipmentPopup.h"
#include "growth/force/ForceDetails.h"
#include "rules/stats/Calculator_Attack.h"

namespace varnok {
namespace {} // namespace

void ForceEquipmentInfo::SetForceEquipmentInfo(int equipNumber, ForceStatData* offered) {
    equipIndex = equipNumber;
    forceStatData = FindForceInSlot(equipNumber);
    changeForceStatData = offered;

    numberText.SetText(std::to_string(equipNumber));
    forceSelectSlotRoot.SetActive(offered != nullptr);
    forceChangeButtonRoot.SetActive(offered != nullptr);
    deactiveEquipForceRoot.SetActive(isEmptyForce());
    activeEquipForceRoot.SetActive(!isEmptyForce());
    // DrawForce dereferences the force, so an empty slot must skip it.
    if (!isEmptyForce()) {
        DrawForce();
    }
}

void ForceEquipmentInfo::DrawForce() {
    const TrainableSkill skill(*forceStatData);
    const ForceStatTable& row = GetCurrentRow(*forceStatData);
    skillIcon->SetSkill(skill);
    ShowSkillName(nameText, skill);
    levelText.SetText(skill.LevelText());
    statValueText.SetText(
        std::to_string(Calculator_Attack::GetForceStat_One(CDataManager::userData(), *forceStatData)));
    explainText.SetText(GetActiveSkillText(row));
    consumeMpText.SetText(GetConsumeMpText(row));
}

void ForceEquipmentInfo::OnClickForceStatInfo() {
    // Needs a filled slot, since the force is dereferenced here.
    ForceEquipmentPopup::actOpenForceInfoPopup(*forceStatData);
}

void ForceEquipmentInfo::OnClickEquipForce() {
    if (!changeForceStatData) {
        return;
    }
    const EquipResult result = EquipForce(*changeForceStatData, equipIndex);
    if (result != EquipResult::Equipped) {
        ShowToast(CDataManager::GetStrExTableLocale(result == EquipResult::NoWeapon ? TextId::ForceNeedsWeapon
                                                                                    : TextId::ForceOtherWeapon));
        // A refused choice leaves the offer standing, so the player can still pick a slot.
        return;
    }
    // This redraws the slots without an offer, this one included, which sets changeForceStatData
    // back to null. The second call then updates the equipped marks in the force list.
    ForceEquipmentPopup::actUpdateCurrentForceEquipView();
    ForceEquipmentPopup::actUpdateForceEquipSlotView_All();
}

void ForceEquipmentInfo::OnClickForceChange() {
    PlaySound(eSound::Common_Normal_Touch);
    OnClickEquipForce();
}

} // namespace varnok

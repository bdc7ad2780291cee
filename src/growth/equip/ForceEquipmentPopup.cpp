/*
 * Runs the force equip screen: a filtered list of forces beside a panel that shows either the
 * slots or one force's details. Rows and panels report taps through static slots, so they need no
 * pointer to this popup, and the handlers set here switch the panel or redraw the marks.
 * SetForceEquipmnetPopup must therefore run before any of them is tapped.
 */
#include "growth/equip/ForceEquipmentPopup.h"

#include <algorithm>

#include "core/CSoundManager.h"
#include "data/CDataManager.h"
#include "growth/equip/EquippedSkills.h"
#include "rules/LobbyRefresh.h"
#include "state/UserData.h"

namespace varnok {

void ForceEquipmentPopup::SetForceEquipmnetPopup() {
    actUpdateEquipForce_One.Set(*this, [this](ForceStatData& offered) { UpdateEquipForce_One(offered); });
    actUpdateCurrentForceEquipView.Set(*this, [this] { UpdateCurrentForceEquipView(); });
    actUpdateForceEquipSlotView_All.Set(*this, [this] { UpdateForceEquipSlotView_All(); });
    actOpenForceInfoPopup.Set(*this, [this](ForceStatData& record) { OpenForceStatInfoPopup_Equip(record); });
    actCloseForceInfoPopup.Set(*this, [this] { UpdateCurrentForceEquipView(); });

    UserData& user = CDataManager::userData();
    for (auto& [id, record] : user.dicForceStatDatas) {
        // Forces above the player's level get no row, so they cannot be offered to a slot from
        // this screen.
        if (IsForceAvailable(record)) {
            liForceSlots.push_back(&Spawn<ForceSlot>(forceList.Content()));
            liForceSlots.back()->SetForceSlot(record);
        }
    }
    UpdateCurrentForceEquipView();

    // Set once the rows exist, because ApplyFilter walks them, and before the weapon in hand is
    // preselected.
    forceFilter->onChanged = [this] { ApplyFilter(); };
    if (const std::string weaponType = user.GetWeaponSubType(); !weaponType.empty()) {
        forceFilter->OnClickWeaponTypes(weaponType);
    }
}

bool ForceEquipmentPopup::OnBackButton() {
    // From the details, back returns to the slots and reports true; from the slots it reports
    // false.
    if (!forceStatInfoPopup_Equip->IsActiveSelf()) {
        return false;
    }
    UpdateCurrentForceEquipView();
    return true;
}

void ForceEquipmentPopup::OnClickClose() {
    LobbyRefresh::actUpdateGuideMission();
    // This slot is a member of the popup, so it is called before the base class closes it.
    actClosed();
    CPopupBase::OnClickClose();
}

void ForceEquipmentPopup::UpdateEquipForce_One(ForceStatData& offered) {
    ShowDetails(false);
    forceEquipListPopup->SetForceEquip(offered);
}

void ForceEquipmentPopup::UpdateCurrentForceEquipView() {
    ShowDetails(false);
    forceEquipListPopup->SetForceEquipListPopup();
}

void ForceEquipmentPopup::UpdateForceEquipSlotView_All() {
    for (ForceSlot* row : liForceSlots) {
        row->SetForceSlotEquipState();
    }
}

void ForceEquipmentPopup::OpenForceStatInfoPopup_Equip(ForceStatData& record) {
    ShowDetails(true);
    forceStatInfoPopup_Equip->SetForceStatInfoPopup_Equip(record);
}

void ForceEquipmentPopup::ShowDetails(bool isShown) {
    // The two panels are switched together so that one is shown at a time; OnBackButton relies on
    // this to tell which view is open.
    forceEquipListPopup->SetActive(!isShown);
    forceStatInfoPopup_Equip->SetActive(isShown);
}

void ForceEquipmentPopup::ApplyFilter() {
    PlaySound(eSound::Common_Normal_Touch);
    for (ForceSlot* row : liForceSlots) {
        row->SetActive(forceFilter->Passes(row->forceStatTable()));
    }
    forceList.SetScrollOffset(0);
    // Also true when there are no rows at all, so an empty list shows the blank notice too.
    forceBlankRoot.SetActive(std::ranges::none_of(liForceSlots, &ForceSlot::IsActiveSelf));
}

} // namespace varnok

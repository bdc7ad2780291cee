/*
 * Fills the force list and narrows it by the filter's choice. From a set guide step on, the
 * player's own weapon type is chosen at the start, through the same call that a tap makes.
 */
#include "growth/force/ForceCenterPopup.h"

#include "data/CDataManager.h"
#include "growth/force/ForceStatInfo.h"
#include "state/UserData.h"

namespace varnok {
namespace {

/// Until then the guide may point at a force of any weapon.
constexpr int kFirstFilteredGuideStep = 9;

} // namespace

void ForceCenterPopup::SetForceCenterPopup() {
    UpdateGameBasicCoins(false, true, false, false);
    SpawnRows<ForceStatInfo>();
    // Set after the rows are spawned, because ApplyFilter walks them.
    forceFilter->onChanged = [this] { ApplyFilter(); };

    const UserData& user = CDataManager::userData();
    const std::string weaponType = user.GetWeaponSubType();
    if (!weaponType.empty() && user.guideMissionData.guideMissionNumber >= kFirstFilteredGuideStep) {
        forceFilter->OnClickWeaponTypes(weaponType);
    }
}

void ForceCenterPopup::UpdateGameBasicCoins(bool, bool, bool, bool) {
    SkillCenterPopup::UpdateGameBasicCoins(false, true, false, false);
}

void ForceCenterPopup::ApplyFilter() {
    for (SkillRow* row : rows) {
        row->SetActive(forceFilter->Passes(GetCurrentRow(*row->Skill().force)));
    }
    // Hiding rows changes the list's length, so an old offset could point past its end.
    skillList.SetScrollOffset(0);
}

} // namespace varnok

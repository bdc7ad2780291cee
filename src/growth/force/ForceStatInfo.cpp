/*
 * Reports the tap on a force's info button to the guide missions, then opens its details in the
 * full-size layout.
 */
#include "growth/force/ForceStatInfo.h"

#include "core/popups/CPopupManager.h"
#include "growth/force/ForceStatInfoPopup.h"
#include "rules/guide/CGuideMissionManager.h"

namespace varnok {

void ForceStatInfo::OnClickForceStatInfo() {
    CGuideMissionManager::Instance().CheckGuideMission("Force_Training_Info");
    OpenPopup<ForceStatInfoPopup>().SetForceStatInfoPopup(*Skill().force, true);
}

} // namespace varnok

/*
 * Declares the popup that shows daily and weekly missions in one shared set of rows, with
 * missionCategoryType deciding which of the two fills them.
 */
#pragma once

#include <string>
#include <vector>

#include "core/popups/CPopupBase.h"
#include "lobby/missions/Mission.h"

namespace varnok {

/// The daily and the weekly missions, a tab each.
class MissionPopup : public CPopupBase {
public:
    using CPopupBase::CPopupBase;

    /// Also the refresh after a claim.
    void SetMissionPopup();
    void OnClickMissionCategory(std::string_view missionCategory);
    void OnClickClose() override;

protected:
    eSound popupOpenSoundType() const override { return eSound::Common_Popup_Open; }

private:
    // The number of rows made, and so the most missions a tab can show.
    static constexpr size_t MISSION_MAX_COUNT = 10;
    // Serves as the tab's name and as the category that the missions are selected by, so it must
    // match the mission data.
    static constexpr std::string_view kDaily = "Daily";
    static constexpr std::string_view kWeekly = "Weekly";

    void ListCategory();

    List missionRoot{this, "missionRoot"};
    Button dailyMissionImage{this, "dailyTab", [this] { OnClickMissionCategory(kDaily); }};
    Button weeklyMissionImage{this, "weeklyTab", [this] { OnClickMissionCategory(kWeekly); }};
    Node dailyUpdateState{this, "dailyUpdateState"};
    Node weeklyUpdateState{this, "weeklyUpdateState"};

    std::string missionCategoryType{kDaily};
    // Points to rows spawned under missionRoot, in display order.
    std::vector<Mission*> liMissions;
};

} // namespace varnok

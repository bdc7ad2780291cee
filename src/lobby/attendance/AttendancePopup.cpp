/*
 * Shows a login calendar as a list of day cells, with one popup class for all the calendars and a
 * Screen record to tell them apart. Open picks the template and passes the record to SetPopup,
 * which spawns the cells and gives each one a callback that redraws them all. Closing it in the
 * lobby refreshes the calendar's badge.
 */
#include "lobby/attendance/AttendancePopup.h"

#include "core/popups/CPopupManager.h"
#include "core/scenes/CSceneManager.h"
#include "data/CDataManager.h"
#include "rules/LobbyRefresh.h"
#include "rules/badges/CContentUpdateStateManager.h"
#include "state/UserData.h"

namespace varnok {

using enum eLobbyContentStateType_Once;

const AttendancePopup::Screen AttendancePopup::kBeginner{&kBeginnerCalendar, "BeginnerAttendancePopup",
                                                         BeginnerAttendance, false};
const AttendancePopup::Screen AttendancePopup::kMonthly{&kMonthlyCalendar, "MonthlyAttendancePopup", MonthlyAttendance,
                                                        true};
const AttendancePopup::Screen AttendancePopup::kSeason{&kSeasonCalendar, "SeasonAttendancePopup", SeasonAttendance,
                                                       true};

void AttendancePopup::Open(const Screen& screen) {
    OpenPopup<AttendancePopup>(screen.templateName).SetPopup(screen);
}

void AttendancePopup::SetPopup(const Screen& calendarScreen) {
    // Only the address is kept, so the Screen has to outlive the popup, as the static ones do.
    screen = &calendarScreen;
    for (int day = 0; day < screen->calendar->days; ++day) {
        AttendanceDay& cell = Spawn<AttendanceDay>(dayRoot.Content());
        liDays.push_back(&cell);
        cell.SetAttendance(*screen->calendar, day, [this] { UpdateView(); });
    }
    SetScroll();
}

void AttendancePopup::UpdateView() {
    for (AttendanceDay* cell : liDays) {
        cell->UpdateView();
    }
}

void AttendancePopup::SetScroll() {
    constexpr int kWeek = 7;
    const int weeks = screen->calendar->days / kWeek;
    // A single week has nothing to scroll, and would divide by zero below. With 28 days there are
    // 4 weeks, so a dayIndex of 15 falls in week 2 and scrolls to 2 / 3 of the way.
    if (weeks > 1) {
        const int week = screen->calendar->record(CDataManager::userData()).dayIndex / kWeek;
        dayRoot.SetScrollFraction(static_cast<float>(week) / static_cast<float>(weeks - 1));
    }
}

void AttendancePopup::OnClickClose() {
    if (CSceneManager::eNowScene() == eScene::LobbyScene) {
        CContentUpdateStateManager& badges = CContentUpdateStateManager::Instance();
        if (screen->isInMenu) {
            badges.UpdateContentUpdateState_SpreadOnces(screen->badge);
        } else {
            badges.UpdateContentUpdateState_NonSpreadOnces(screen->badge);
            LobbyRefresh::actUpdateLobbyLeftIcons();
        }
    }
    CPopupBase::OnClickClose();
}

} // namespace varnok

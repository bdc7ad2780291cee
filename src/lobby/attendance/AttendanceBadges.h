/*
 * Gives the login calendars one badge class, a template over a calendar and a badge kind, so that
 * the badge of one calendar differs from the next only in its two arguments.
 */
#pragma once

#include "data/CDataManager.h"
#include "rules/attendance/Calendars.h"
#include "rules/badges/ContentUpdateState.h"
#include "state/UserData.h"

namespace varnok {

/// Lit while today's day of a calendar waits to be taken.
template <const CalendarKind& kCalendar, eLobbyContentStateType_Once kKind>
class Attendance_Once : public ContentUpdateState_Once {
public:
    explicit Attendance_Once(Show show) : ContentUpdateState_Once(kKind, std::move(show)) {}

protected:
    // Reads the player's record afresh on each call, so a claim counts the next time it is asked.
    bool IsWaiting() const override { return !kCalendar.record(CDataManager::userData()).isReceive; }
};

using BeginnerAttendance_Once = Attendance_Once<kBeginnerCalendar, eLobbyContentStateType_Once::BeginnerAttendance>;
using MonthlyAttendance_Once = Attendance_Once<kMonthlyCalendar, eLobbyContentStateType_Once::MonthlyAttendance>;
using SeasonAttendance_Once = Attendance_Once<kSeasonCalendar, eLobbyContentStateType_Once::SeasonAttendance>;

} // namespace varnok

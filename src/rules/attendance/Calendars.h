#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "rules/Refusal.h"
#include "rules/rewards/Gains.h"

namespace varnok {

class RandomSource;
class UserData;
struct AttendanceBaseData;
struct AttendanceBaseTable;

/// What tells the login calendars apart: their days, the record that says how far the player is, and its table.
struct CalendarKind {
    int days;
    AttendanceBaseData& (*record)(UserData& user);
    /// The day's row; each calendar has one for every day.
    const AttendanceBaseTable& (*row)(int day);
    bool (*save)(UserData& user, bool isUpdate);
    /// What the saves of its rewards are described as.
    std::string_view logDescription;
    /// The season asks for a count of adverts a day, which it counts as met once the day is taken.
    int (*requiredCount)(int day) = nullptr;
};

extern const CalendarKind kBeginnerCalendar;
extern const CalendarKind kMonthlyCalendar;
extern const CalendarKind kSeasonCalendar;

/// A day before today, or today once taken.
bool IsDayTaken(UserData& user, const CalendarKind& calendar, int day);

/// Only today's untaken day may be claimed, and an item only with room for it.
std::optional<Refusal> FindAttendanceRefusal(UserData& user, const CalendarKind& calendar, int day);

/// What a day gave at once, and the box or select box that follows.
struct AttendanceGrant {
    Gains gains;
    std::optional<BoxDraw> draw;
    /// A select box's grade word and the name that heads it.
    std::optional<std::pair<std::string, std::string>> selectBox;
};

/// Pays today, saving the wallet or the bag, then marks the day taken and saves the calendar. The weapon point kind is
/// drawn from `random`. Only after FindAttendanceRefusal has found nothing.
AttendanceGrant ClaimAttendance(UserData& user, const CalendarKind& calendar, RandomSource& random);

/// Draws a day's box, and saves the items under the calendar's description.
void DrawForAttendance(UserData& user, const CalendarKind& calendar, const BoxDraw& draw,
                       std::function<void(const ItemList&)> onDrawn);

} // namespace varnok

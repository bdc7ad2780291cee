#include "tools/playtest/bot/Chores.h"

#include <fmt/format.h>

#include "data/CDataManager.h"
#include "rules/attendance/Calendars.h"
#include "rules/rewards/PlayTimeReward.h"
#include "rules/rewards/TimeReward.h"
#include "state/UserData.h"

namespace varnok {
namespace {

/// A calendar, and the taps from the lobby that open it.
struct CalendarDoor {
    const CalendarKind* calendar;
    std::initializer_list<std::string_view> way;
};

const std::array kCalendars{
    CalendarDoor{&kBeginnerCalendar, {"beginnerAttendanceIcon"}},
    CalendarDoor{&kMonthlyCalendar, {"menuButton", "monthlyButton"}},
    CalendarDoor{&kSeasonCalendar, {"menuButton", "seasonButton"}},
};

bool HasTimeReward(const UserData& user, DateTime now) {
    for (int kind = 0; kind < CountTimeRewardKinds(user); ++kind) {
        if (!FindTimeRewardRefusal(user, kind, now)) {
            return true;
        }
    }
    return false;
}

} // namespace

int Chores::DoAll() {
    return TakeMail() + SignCalendars() + TakeTimeReward() + TakePlayTimeGems();
}

int Chores::TakeMail() {
    if (!hand.CanTap("mailButton")) {
        return 0;
    }
    hand.Open("mailButton");
    const bool hasMail = game.Screen().IsVisible("Mail[0]");
    if (hasMail) {
        hand.Tap("allGainButton");
    }
    hand.Close();
    return hasMail ? 1 : 0;
}

int Chores::SignCalendars() {
    UserData& user = CDataManager::userData();
    int signed_ = 0;
    for (const auto& [calendar, way] : kCalendars) {
        const int today = calendar->record(user).dayIndex;
        if (FindAttendanceRefusal(user, *calendar, today)) {
            continue;
        }
        signed_ += Claim(way, fmt::format("AttendanceDay[{}]/button", today));
    }
    return signed_;
}

int Chores::TakeTimeReward() {
    if (!HasTimeReward(CDataManager::userData(), game.GetClock().UtcNow())) {
        return 0;
    }
    return Claim({"timeRewardIcon"}, "allGetRewardButton");
}

int Chores::TakePlayTimeGems() {
    if (!IsPossibleGain(CDataManager::userData())) {
        return 0;
    }
    return Claim({"playTimeIcon"}, "allGainButton");
}

int Chores::Claim(std::initializer_list<std::string_view> way, std::string_view claim) {
    constexpr double kOpeningSeconds = 1;
    const std::string_view door = *std::prev(way.end());
    for (const std::string_view path : way) {
        // The side menu stays open after its screen closes, and a calendar that has ended hides its button.
        if (path != door && hand.CanTap(door)) {
            continue;
        }
        if (!hand.CanTap(path)) {
            hand.Close();
            return 0;
        }
        hand.Open(path);
        game.Wait(kOpeningSeconds);
    }
    const bool canClaim = hand.CanTap(claim);
    if (canClaim) {
        hand.Tap(claim);
    }
    hand.Close();
    return canClaim ? 1 : 0;
}

} // namespace varnok

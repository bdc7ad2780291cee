#include "rules/time/PeriodChecks.h"

#include "core/CTimeManager.h"
#include "rules/time/PeriodResets.h"
#include "state/UserData.h"

namespace varnok {
namespace {

constexpr int kPlayTimeSaveSeconds = 60;

/// A clock that was corrected back over midnight leaves the marker slightly ahead, and the day must not be paid twice.
/// A marker further ahead than this is wrong, and would hold back every reset until its date.
constexpr TimeSpan kLongestMarkerLead = TimeSpan::FromDays(1);

DateTime StartOfWeek(DateTime time) {
    return time.Date().AddDays(-CTimeManager::GetChangeMondayBaseDayOfWeek(time.GetDayOfWeek()));
}

ResetPeriod DayOrWeek(DateTime saveDailyTime, DateTime currentDateTime) {
    return saveDailyTime < StartOfWeek(currentDateTime) ? ResetPeriod::Weekly : ResetPeriod::Daily;
}

/// Only the shop knows months.
void CheckPurchaseLimitResetData(UserData& user, DateTime saveDailyTime, DateTime currentDateTime) {
    const bool isNewMonth = saveDailyTime < DateTime(currentDateTime.Year(), currentDateTime.Month(), 1);
    ResetPurchaseLimitData(user, isNewMonth ? ResetPeriod::Monthly : DayOrWeek(saveDailyTime, currentDateTime),
                           currentDateTime);
}

void CheckMonthlyUnaffectedResetData(UserData& user, DateTime saveDailyTime, DateTime currentDateTime) {
    const ResetPeriod period = DayOrWeek(saveDailyTime, currentDateTime);
    ResetContentsLimitData(user, period);
    if (period == ResetPeriod::Weekly) {
        ResetRaidEnemyHp(user);
    }
    ResetBeginnerAttendanceData(user);
    ResetMonthlyAttendanceData(user);
    ResetSeasonAttendanceData(user);
    ResetGameConnectRewardData(user);
    ResetMissionData(user, period, currentDateTime);
}

} // namespace

void CountPlayTime(UserData& user, float dt) {
    GameConnectTimeData& playTime = user.gameConnectTimeData;
    if (playTime.gameConnectTime() > kMaxGameConnectTime) {
        return;
    }
    playTime.AddGameConnectTime(dt);
    if (playTime.gameConnectTime() != 0 && playTime.gameConnectTime() % kPlayTimeSaveSeconds == 0) {
        user.SetGameConnectTimeData(true);
    }
}

void RunDueResets(UserData& user, DateTime currentDateTime) {
    const DateTime marker = user.timeData.dailyDateTime;
    if (currentDateTime.Date() > marker.Date()) {
        CheckPurchaseLimitResetData(user, marker, currentDateTime);
        CheckMonthlyUnaffectedResetData(user, marker, currentDateTime);
    } else if (marker - currentDateTime > kLongestMarkerLead) {
        user.timeData.dailyDateTime = currentDateTime;
        user.SetTimeData(true);
    }
}

} // namespace varnok

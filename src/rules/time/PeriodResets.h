#pragma once

#include "base/DateTime.h"
#include "base/EnumNames.h"

// What a new period refills, advances or clears. Each reset saves the tables that it changes.

namespace varnok {

class UserData;

/// Only the longest period that has turned is reset, so a chart row that is refilled every day lists them all by name.
enum class ResetPeriod { Daily, Weekly, Monthly };
VARNOK_ENUM_NAMES(ResetPeriod, Daily, Weekly, Monthly)

/// Refills the shop's limits, and offers the daily rewards of packages again.
void ResetPurchaseLimitData(UserData& user, ResetPeriod limitResetType, DateTime now);

/// Refills entries and tickets, and takes the weekly kinds of stage back to their start.
void ResetContentsLimitData(UserData& user, ResetPeriod limitResetType);

void ResetRaidEnemyHp(UserData& user);

// A calendar moves on only from a day whose reward was taken. The beginner's ends; the other two go round.
void ResetBeginnerAttendanceData(UserData& user);
void ResetMonthlyAttendanceData(UserData& user);
void ResetSeasonAttendanceData(UserData& user);

void ResetGameConnectRewardData(UserData& user);

/// A new week clears the daily missions too. This also marks the period as handled, so it comes last.
void ResetMissionData(UserData& user, ResetPeriod limitResetType, DateTime now);

} // namespace varnok

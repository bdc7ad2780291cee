#pragma once

#include <cstdint>
#include <string>

namespace varnok {

/// One level of the three tracks of a time reward. A track whose value is 0 has no such level.
struct TimeRewardTable {
    std::string timeRewardType;
    std::string timeRewardTitle;
    int timeRewardLevel = 0;

    int baseAmount = 0; ///< Paid for each whole interval.
    int baseAmountUnlockLevel = 0;
    std::string baseAmountPriceType;
    int64_t baseAmountPriceValue = 0;
    std::string baseAmountTitle;
    std::string baseAmountDesc;

    int oneTimeCharge = 0; ///< The interval, in seconds.
    int oneTimeChargeUnlockLevel = 0;
    std::string oneTimeChargePriceType;
    int64_t oneTimeChargePriceValue = 0;
    std::string oneTimeChargeTitle;
    std::string oneTimeChargeDesc;

    int limitTimeCharge = 0; ///< The most seconds that count.
    int limitChargeUnlockLevel = 0;
    std::string limitChargePriceType;
    int64_t limitChargePriceValue = 0;
    std::string limitChargeTitle;
    std::string limitChargeDesc;
};

/// The gems for having played some time today.
struct GuestBookTable {
    int guestBookTimeId = 0; ///< Seconds.
    int freeRewardValue = 0;
    int adsRewardValue = 0;
    int purchaseRewardValue = 0;
};

/// A daily or weekly mission.
struct MissionTable {
    std::string missionKeyId;
    std::string missionDefaultKeyName;
    std::string missionType;
    std::string missionDescId;
    bool isDuplicateMission = false; ///< Its progress also counts for "Weekly_" + `missionDefaultKeyName`.
    int missionObjectValue = 0;
    std::string rewardType;
    int rewardValue = 0;
    int sortingIndex = 0;
};

/// A step of the guide.
struct GuideMissionTable {
    int guideMissionTableId = 0;
    std::string missionDesc;
    std::string mission_Type;
    int missionObjectId = 0;
    int missionObjectValue = 0;
    std::string rewardType;
    int rewardValue = 0;
    std::string guideInconTarget;
    int sortingIndex = 0; ///< The step's number, and its key.
};

/// A day of an attendance calendar.
struct AttendanceBaseTable {
    int attendanceTableId = 0; ///< From 0.
    std::string rewardMainType;
    std::string rewardSubType;
    int rewardId = 0;
    int rewardValue = 0;
};

using BeginnerAttendanceTable = AttendanceBaseTable;
using MonthlyAttendanceTable = AttendanceBaseTable;

/// A day of the season's calendar, which asks for adverts as well.
struct SeasonAttendanceTable : AttendanceBaseTable {
    int rewardAdsCount = 0;
};

} // namespace varnok

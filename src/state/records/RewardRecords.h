#pragma once

#include <string>

namespace varnok {

/// Progress in a daily or weekly mission.
struct MissionData {
    bool operator==(const MissionData&) const = default;

    std::string missionKeyId;
    int currentCount = 0;
    bool isReceiveState = false;
};

/// The draws of one main kind of equipment that count toward its step rewards.
struct GachaRewardData {
    void AddRemainGachaCount(int addCount) { remainGachaCount += addCount; }
    void SetOpenGachaRewardBox(int plusStepValue, int consumeGachaCount) {
        gachaStepValue += plusStepValue;
        remainGachaCount -= consumeGachaCount;
    }

    bool operator==(const GachaRewardData&) const = default;

    std::string gachaRewardItemMainType;
    int gachaStepValue = 0; ///< Step rewards claimed.
    int remainGachaCount = 0;
};

/// The clears of the hard rift that count toward a free legend box.
struct GachaRewardUserData {
    bool operator==(const GachaRewardUserData&) const = default;

    int riftHardStageChargingCount = 0;
};

/// Which of the three rewards for one length of play were claimed today.
struct GameConnectRewardData {
    bool operator==(const GameConnectRewardData&) const = default;

    int connectTimeId = 0; ///< Seconds.
    bool isGetFree = false;
    bool isGetRewardAds = false;
    bool isGetPurchase = false;
};

/// The day reached in an attendance calendar.
struct AttendanceBaseData {
    bool operator==(const AttendanceBaseData&) const = default;

    int dayIndex = 0; ///< From 0.
    bool isReceive = false;
};

using BeginnerAttendanceData = AttendanceBaseData;
using MonthlyAttendanceData = AttendanceBaseData;

/// The day reached in the season's calendar, which asks for adverts as well.
struct SeasonAttendanceData : AttendanceBaseData {
    bool operator==(const SeasonAttendanceData&) const = default;

    int currentRewardAdsCount = 0;
};

} // namespace varnok

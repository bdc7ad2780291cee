#pragma once

#include <string>
#include <vector>

#include "base/DateTime.h"
#include "base/Numeric.h"

namespace varnok {

/// When each advert's reward can be had again; no date while it can be had now.
struct RewardAdsData {
    bool operator==(const RewardAdsData&) const = default;

    DateTime forceRewardEndTime;
    DateTime buffRewardEndTime;
    DateTime weaponGachaRewardEndTime;
    DateTime defenseGachaRewardEndTime;
    DateTime accessoryGachaRewardEndTime;
    DateTime attackUpRewardEndTime;
    DateTime attackSpeedRewardEndTime;
    DateTime moveSpeedRewardEndTime;
    DateTime shopFreeGemRewardEndTime;
};

/// When each free equipment box can be opened again; no date while it can be opened now.
struct GetFreeData {
    bool operator==(const GetFreeData&) const = default;

    DateTime freeWeaponBoxEndTime;
    DateTime freeDefenseBoxEndTime;
    DateTime freeAccessoryBoxEndTime;
};

/// When the daily reset last ran.
struct TimeData {
    bool operator==(const TimeData&) const = default;

    DateTime dailyDateTime;
};

/// When the player went away; no date while no absence is pending.
struct OfflineRewardData {
    bool operator==(const OfflineRewardData&) const = default;

    DateTime offlineStartTime;
};

/// Today's play time.
struct GameConnectTimeData {
    /// Whole seconds, halves to even.
    int gameConnectTime() const { return RoundToInt(m_gameConnectTime); }
    void SetGameConnectTime(int seconds) { m_gameConnectTime = static_cast<float>(seconds); }
    void AddGameConnectTime(float seconds) { m_gameConnectTime += seconds; }
    bool operator==(const GameConnectTimeData&) const = default;

    float m_gameConnectTime = 0;
};

/// The rewards that pile up with time. Entry i of every list belongs to the same reward.
struct TimeRewardData {
    bool operator==(const TimeRewardData&) const = default;

    std::vector<std::string> liTimeRewardIds;
    std::vector<int> liRewardAmountLevel;
    std::vector<int> liRewardOneTimeChargeLevel;
    std::vector<int> liRewardLimitTimeLevel;
    std::vector<DateTime> liTimeRewardDateTimes; ///< When each began to pile up.
};

} // namespace varnok

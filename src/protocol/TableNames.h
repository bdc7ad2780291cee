/*
 * Lists the player tables once, as compile-time data, and tests whether a name is among them. The
 * array's order carries meaning, so a new table belongs at its place in the loading order. The
 * array's size is written out: one name too many does not compile, while one too few leaves an
 * empty name at the end.
 */
#pragma once

#include <algorithm>
#include <array>
#include <string_view>

namespace varnok {

/// The tables in which the server holds one row for each player, in the order in which a login loads them.
inline constexpr std::array<std::string_view, 41> kUserDataTableNames = {
    "PlayerData",
    "StageData",
    "CoinData",
    "ForceStatData",
    "MindStatData",
    "InventoryData",
    "PurchaseData",
    "PetData",
    "BuffStatData",
    "CurrentEquipmentTypeData",
    "CostumeData",
    "CostumeSetData",
    "CutSceneData",
    "GuideMissionData",
    "RewardAdsData",
    "GetFreeData",
    "UserFirstActionData",
    "StagePassData",
    "TimeData",
    "ContentsLimitData",
    "OneTimePurchaseLimitData",
    "PurchaseLimitData",
    "StageFirstClearData",
    "ItemBookData",
    "MissionData",
    "GachaRewardData",
    "OfflineRewardData",
    "CollectionData",
    "VarnokTitleData",
    "BeginnerAttendanceData",
    "MonthlyAttendanceData",
    "GameConnectTimeData",
    "GameConnectRewardData",
    "VarnokLegacyData",
    "SeasonAttendanceData",
    "RaidCharacterOrderData",
    "RaidData",
    "Rank_RaidStage",
    "Rank_RiftHardStage",
    "TimeRewardData",
    "EventLimitData",
};

// Matches the whole name in the same case: "RaidData" is found, "raiddata" and "Raid" are not.
inline bool IsUserDataTableName(std::string_view name) {
    return std::ranges::find(kUserDataTableNames, name) != kUserDataTableNames.end();
}

} // namespace varnok

/*
 * Describes the tables for rewards a player collects over time: advert and free box cooldowns, the
 * daily reset, attendance, play time, missions, draw rewards and timed rewards. Simple ones map
 * the columns of a single record to its members, while those with an entry for each chart key use
 * a RecordSet. Two need more: draw rewards put a record set and a single counter in one row, and
 * timed rewards keep parallel lists that have to stay the same length.
 */
#include "core/CTimeManager.h"
#include "data/CDataManager.h"
#include "state/tables/TableShapes.h"

namespace varnok {
namespace {

UserTable AdvertCooldowns() {
    return SingleRecordTable("RewardAdsData", &UserData::rewardAdsData,
                             {{"forceRewardEndTime", &RewardAdsData::forceRewardEndTime},
                              {"buffRewardEndTime", &RewardAdsData::buffRewardEndTime},
                              {"weaponGachaRewardEndTime", &RewardAdsData::weaponGachaRewardEndTime},
                              {"defenseGachaRewardEndTime", &RewardAdsData::defenseGachaRewardEndTime},
                              {"accessoryGachaRewardEndTime", &RewardAdsData::accessoryGachaRewardEndTime},
                              {"attackUpRewardEndTime", &RewardAdsData::attackUpRewardEndTime},
                              {"attackSpeedRewardEndTime", &RewardAdsData::attackSpeedRewardEndTime},
                              {"moveSpeedRewardEndTime", &RewardAdsData::moveSpeedRewardEndTime},
                              {"shopFreeGemRewardEndTime", &RewardAdsData::shopFreeGemRewardEndTime}});
}

UserTable FreeBoxCooldowns() {
    return SingleRecordTable("GetFreeData", &UserData::getFreeData,
                             {{"freeWeaponBoxEndTime", &GetFreeData::freeWeaponBoxEndTime},
                              {"freeDefenseBoxEndTime", &GetFreeData::freeDefenseBoxEndTime},
                              {"freeAccessoryBoxEndTime", &GetFreeData::freeAccessoryBoxEndTime}});
}

UserTable LastReset() {
    UserTable table = SingleRecordTable("TimeData", &UserData::timeData, {{"DailyDateTime", &TimeData::dailyDateTime}});
    // The last reset of a new player is set to now, so that resets are counted from the moment the
    // data was made and not from an unset date.
    table.makeDefault = [](UserData& user) { user.timeData = {CTimeManager::Now()}; };
    table.saveAttempts = 2; // Unsaved, the day's resets would run again at the next login.
    return table;
}

UserTable Absence() {
    return SingleRecordTable("OfflineRewardData", &UserData::offlineRewardData,
                             {{"OfflineStartTime", &OfflineRewardData::offlineStartTime, Presence::Optional}});
}

// Serves the calendars that differ only in table name and member. That member must be declared as
// AttendanceBaseData itself, because a pointer to a member of a derived type does not convert. The
// season calendar has its own type and one more column, hence its own builder.
UserTable Attendance(std::string_view name, AttendanceBaseData UserData::*calendar) {
    return SingleRecordTable(name, calendar,
                             {{"dayIndex", &AttendanceBaseData::dayIndex, Presence::Optional},
                              {"isReceive", &AttendanceBaseData::isReceive, Presence::Optional}});
}

UserTable SeasonAttendance() {
    return SingleRecordTable("SeasonAttendanceData", &UserData::seasonAttendanceData,
                             {{"dayIndex", &SeasonAttendanceData::dayIndex, Presence::Optional},
                              {"isReceive", &SeasonAttendanceData::isReceive, Presence::Optional},
                              {"curRewardAdsCount", &SeasonAttendanceData::currentRewardAdsCount, Presence::Optional}});
}

UserTable PlayTime() {
    // The time is reached through a setter and a getter, so the column takes a pair of functions
    // where others take a member pointer.
    const auto read = [](GameConnectTimeData& time, const Json& cell) { time.SetGameConnectTime(GetInt(cell)); };
    const auto write = [](const GameConnectTimeData& time) { return Json(time.gameConnectTime()); };
    return SingleRecordTable("GameConnectTimeData", &UserData::gameConnectTimeData,
                             {{"GameConnectTime", read, write, Presence::Optional}});
}

UserTable PlayTimeRewards() {
    const RecordSet<int, GameConnectRewardData> rewards{
        .records = &UserData::dicGameConnectRewardDatas,
        .key = &GameConnectRewardData::connectTimeId,
        .chartKeys = KeysOf(CDataManager::dicGuestBookTable),
        .columns = {{"ConnectTimeId", &GameConnectRewardData::connectTimeId, Presence::Optional},
                    {"IsGetFree", &GameConnectRewardData::isGetFree, Presence::Optional},
                    {"IsGetRewardAds", &GameConnectRewardData::isGetRewardAds, Presence::Optional},
                    {"IsGetPurchase", &GameConnectRewardData::isGetPurchase, Presence::Optional}},
    };
    // Rewards new to the chart are added to UserData without a save being asked for, unlike in
    // Missions; they reach the row with the next write.
    UserTable table = rewards.Table("GameConnectRewardData", NewChartRows::AddedInMemory);
    table.loadsWithoutBlocking = true;
    return table;
}

UserTable Missions() {
    const RecordSet<std::string, MissionData> missions{
        .records = &UserData::dicMissionDatas,
        .key = &MissionData::missionKeyId,
        .chartKeys = KeysOf(CDataManager::dicMissionTable),
        .columns = {{"missionKeyId", &MissionData::missionKeyId},
                    {"currentCount", &MissionData::currentCount},
                    {"isReceive", &MissionData::isReceiveState}},
    };
    return missions.Table("MissionData", NewChartRows::AddedAndSaved);
}

UserTable DrawRewards() {
    const RecordSet<std::string, GachaRewardData> kinds{
        .records = &UserData::dicGachaRewardData,
        .key = &GachaRewardData::gachaRewardItemMainType,
        .chartKeys = KeysOf(CDataManager::dicGachaBoxRewardTable),
        .columns = {{"GachaRewardType", &GachaRewardData::gachaRewardItemMainType},
                    {"GachaStepValue", &GachaRewardData::gachaStepValue},
                    {"RemainCount", &GachaRewardData::remainGachaCount}},
    };
    const Columns<GachaRewardUserData> charge = {
        {"RiftHardStageChargingCount", &GachaRewardUserData::riftHardStageChargingCount, Presence::Optional},
    };
    UserTable table = kinds.Table("GachaRewardData", NewChartRows::AddedInMemory);
    table.read = [=](UserData& user, const Json& row) {
        // The result can be dropped, because kinds added only in memory ask for no save. The
        // answer below depends on the charge column alone, so a row without it is stored again.
        kinds.Read(user, row, NewChartRows::AddedInMemory);
        user.gachaRewardUserData = charge.ReadOne(row);
        return SaveIf(!charge.AreAllIn(row));
    };
    table.write = [=](const UserData& user) {
        // The record set creates the row and the charge adds its column to it. Both parts have to
        // be written, as the read expects them in the same row.
        Param row = kinds.Write(user);
        charge.WriteOne(user.gachaRewardUserData, row);
        return row;
    };
    return table;
}

/// Starts every reward of the chart that is not running yet. True when there was one.
bool StartNewTimeRewards(TimeRewardData& rewards) {
    std::vector<std::string>& ids = rewards.liTimeRewardIds;
    const size_t storedCount = ids.size();
    // The id list sets the length of the four others, and index i means the same reward in all
    // five. Added entries start at level 1 and from the current time; surplus entries are cut.
    const auto fitListsToIds = [&] {
        rewards.liRewardAmountLevel.resize(ids.size(), 1);
        rewards.liRewardOneTimeChargeLevel.resize(ids.size(), 1);
        rewards.liRewardLimitTimeLevel.resize(ids.size(), 1);
        rewards.liTimeRewardDateTimes.resize(ids.size(), CTimeManager::Now());
    };
    // Fitting before new ids are appended keeps leftovers from reaching the wrong reward. With two
    // stored ids and levels 1, 4, 7, the 7 is cut here and a third id starts at level 1; without
    // this call it would start at 7.
    fitListsToIds();
    for (const auto& [id, levels] : CDataManager::dicTimeRewardTable) {
        // Rewards already running keep their levels and start time. A stored id that has left the
        // chart stays in the lists too.
        if (std::ranges::find(ids, id) == ids.end()) {
            ids.push_back(id);
        }
    }
    fitListsToIds();
    // Only added ids count. Lists that were merely filled up or cut do not make this true, so the
    // read asks for no save on their account.
    return ids.size() > storedCount;
}

UserTable TimeRewards() {
    UserTable table{"TimeRewardData"};
    table.makeDefault = [](UserData& user) {
        // From an empty record, the call below starts each reward of the chart at level 1.
        user.timeRewardData = {};
        StartNewTimeRewards(user.timeRewardData);
    };
    table.read = [](UserData& user, const Json& row) {
        // The values fill the members by position, so their order must follow the declaration of
        // TimeRewardData. Three of the lists are of the same type, and the compiler would not
        // notice if two were swapped.
        user.timeRewardData = {ReadList<std::string>(row, "Ids"), ReadList<int>(row, "AmountLevel"),
                               ReadList<int>(row, "OneTimeChargeLevel"), ReadList<int>(row, "LimitTimeLevel"),
                               ReadList<DateTime>(row, "StartDateTimes")};
        return SaveIf(StartNewTimeRewards(user.timeRewardData));
    };
    table.write = [](const UserData& user) {
        const TimeRewardData& rewards = user.timeRewardData;
        Param row;
        // The lists go out side by side under the names the read uses; a renamed column has to
        // change in both places.
        row.Add("Ids", rewards.liTimeRewardIds);
        row.Add("AmountLevel", rewards.liRewardAmountLevel);
        row.Add("OneTimeChargeLevel", rewards.liRewardOneTimeChargeLevel);
        row.Add("LimitTimeLevel", rewards.liRewardLimitTimeLevel);
        row.Add("StartDateTimes", rewards.liTimeRewardDateTimes);
        return row;
    };
    return table;
}

} // namespace

std::vector<UserTable> RewardTables() {
    return {AdvertCooldowns(),
            FreeBoxCooldowns(),
            LastReset(),
            Absence(),
            Attendance("BeginnerAttendanceData", &UserData::beginnerAttendanceData),
            Attendance("MonthlyAttendanceData", &UserData::monthlyAttendanceData),
            SeasonAttendance(),
            PlayTime(),
            PlayTimeRewards(),
            Missions(),
            DrawRewards(),
            TimeRewards()};
}

} // namespace varnok

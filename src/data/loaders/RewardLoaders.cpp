/*
 * Copies the reward, attendance and mission charts into the static registries of CDataManager.
 * Each setter walks its chart row by row, builds one record from named columns and stores it
 * before it reads the next row. Records with a key of their own go through row.Register, while
 * time rewards are collected in a list per type. The three attendance calendars share one row
 * reader, and the two plain ones share the whole loop as well.
 */
#include "data/CDataManager.h"
#include "data/loaders/Loaders.h"

namespace varnok::loaders {
namespace {

// Reads the columns that the three attendance calendars have in common. The id column is named
// differently in each chart, so the caller passes its name; the four reward columns need the same
// names in all three.
AttendanceBaseTable ReadAttendanceDay(const ChartRow& row, std::string_view idColumn) {
    return {
        .attendanceTableId = row.Int(idColumn),
        .rewardMainType = row.Text("Reward_Main_Type"),
        .rewardSubType = row.Text("Reward_Sub_Type"),
        .rewardId = row.Int("Reward_Id"),
        .rewardValue = row.Int("Reward_Value"),
    };
}

// Fills a calendar whose rows hold nothing beyond the shared columns. `idColumn` serves twice, as
// the source of `attendanceTableId` and as the column given to Register, so the stored id and the
// registry key come from the same cell.
void LoadCalendar(const ChartReader& chart, OrderedMap<int, AttendanceBaseTable>& registry, std::string_view idColumn) {
    for (const ChartRow& row : chart) {
        row.Register(registry, idColumn, ReadAttendanceDay(row, idColumn));
    }
}

} // namespace

void SetTimeRewardTable(const ChartReader& chart) {
    for (const ChartRow& row : chart) {
        // Designated initialisers must follow the order in which the struct declares its fields,
        // so a new column goes where its field stands, not simply at the end. The quoted names are
        // lookup keys into the chart: a spelling such as "Unlcok" can only change together with
        // the chart.
        const TimeRewardTable timeReward{
            .timeRewardType = row.Text("TimeReward_Type"),
            .timeRewardTitle = row.Text("TimeReward_Title"),
            .timeRewardLevel = row.Int("TimeReward_Level"),
            .baseAmount = row.Int("Coin_Value"),
            .baseAmountUnlockLevel = row.Int("Coin_Value_Unlcok_Level"),
            .baseAmountPriceType = row.Text("Coin_Value_Upgrade_Price_Type"),
            .baseAmountPriceValue = row.Long("Coin_Value_Upgrade_Price_Value"),
            .baseAmountTitle = row.Text("Coin_Value_Title"),
            .baseAmountDesc = row.Text("Coin_Value_Desc"),
            .oneTimeCharge = row.Int("Onetime_Charge"),
            .oneTimeChargeUnlockLevel = row.Int("Onetime_Charge_Unlcok_Level"),
            .oneTimeChargePriceType = row.Text("Onetime_Charge_Upgrade_Price_Type"),
            .oneTimeChargePriceValue = row.Long("Onetime_Charge_Upgrade_Price_Value"),
            .oneTimeChargeTitle = row.Text("Onetime_Charge_Title"),
            .oneTimeChargeDesc = row.Text("Onetime_Charge_Desc"),
            .limitTimeCharge = row.Int("Charge_LimitTime"),
            .limitChargeUnlockLevel = row.Int("Charge_LimitTime_Unlcok_Level"),
            .limitChargePriceType = row.Text("Charge_LimitTime_Upgrade_Price_Type"),
            .limitChargePriceValue = row.Long("Charge_LimitTime_Upgrade_Price_Value"),
            .limitChargeTitle = row.Text("Charge_LimitTime_Title"),
            .limitChargeDesc = row.Text("Charge_LimitTime_Desc"),
        };
        // Rows of one type are gathered in chart order: three rows of the same type with levels 1,
        // 2 and 3 give one key with a list of three. The level is not used for sorting, so the
        // order of the list is the order of the rows.
        CDataManager::dicTimeRewardTable[timeReward.timeRewardType].push_back(timeReward);
    }
}

void SetGuestBookTable(const ChartReader& chart) {
    for (const ChartRow& row : chart) {
        const GuestBookTable guestBook{
            .guestBookTimeId = row.Int("GuestBookTime_Id"),
            .freeRewardValue = row.Int("Free_Reward"),
            .adsRewardValue = row.Int("Ads_Reward"),
            .purchaseRewardValue = row.Int("Purchase_Reward"),
        };
        row.Register(CDataManager::dicGuestBookTable, "GuestBookTime_Id", guestBook);
    }
}

void SetMissionTable(const ChartReader& chart) {
    for (const ChartRow& row : chart) {
        const MissionTable mission{
            .missionKeyId = row.Text("Mission_Key"),
            .missionDefaultKeyName = row.Text("Mission_Default_Key"),
            .missionType = row.Text("Mission_Type"),
            .missionDescId = row.Text("Mission_Desc"),
            .isDuplicateMission = row.Flag("Mission_Default_Key_Repeated_Use"),
            .missionObjectValue = row.Int("Mission_Object_Value"),
            .rewardType = row.Text("Reward_Type"),
            .rewardValue = row.Int("Reward_Value"),
            .sortingIndex = row.Int("Sort_Index"),
        };
        // Only Mission_Key identifies a mission. The default key is stored as plain data, so
        // several missions can carry the same one.
        row.Register(CDataManager::dicMissionTable, "Mission_Key", mission);
    }
}

void SetGuideMissionTable(const ChartReader& chart) {
    for (const ChartRow& row : chart) {
        const GuideMissionTable guideMission{
            .guideMissionTableId = row.Int("GuideMissionTable_Id"),
            .missionDesc = row.Text("Mission_Desc"),
            .mission_Type = row.Text("Mission_Type"),
            .missionObjectId = row.Int("Mission_Object_Id"),
            .missionObjectValue = row.Int("Mission_Object_Value"),
            .rewardType = row.Text("Reward_Type"),
            .rewardValue = row.Int("Reward_Value"),
            .guideInconTarget = row.Text("Guide_Icon_Target"),
            .sortingIndex = row.Int("Sort_Index"),
        };
        // The key here is Sort_Index, not GuideMissionTable_Id, so a lookup needs the position of
        // the mission in the sequence; the table id is only available inside the record.
        row.Register(CDataManager::dicGuideMissionTable, "Sort_Index", guideMission);
    }
}

void SetBeginnerAttendanceTable(const ChartReader& chart) {
    LoadCalendar(chart, CDataManager::dicBeginnerAttendanceTable, "BeginnerTable_Id");
}

void SetMonthlyAttendanceTable(const ChartReader& chart) {
    LoadCalendar(chart, CDataManager::dicMonthlyAttendanceTable, "AttendanceTable_Id");
}

void SetSeasonAttendanceTable(const ChartReader& chart) {
    for (const ChartRow& row : chart) {
        // The braces fill by position: first the shared day, then the ad count that only this
        // calendar has. That extra column is why the season chart has its own loop instead of
        // calling LoadCalendar.
        const SeasonAttendanceTable day{ReadAttendanceDay(row, "SeasonAttendance_Id"), row.Int("Reward_Ads_Count")};
        row.Register(CDataManager::dicSeaonAttendanceTable, "SeasonAttendance_Id", day);
    }
}

} // namespace varnok::loaders

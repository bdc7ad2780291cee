/*
 * Checks the charts that hand out rewards: guide steps, missions, calendars, timed rewards and the
 * mails for rankings. CheckRewards runs the checks in turn, and each adds its faults to the same
 * Inspection, so their order decides only the order of the messages. Many rules compare a column
 * with the keys of another chart, so that a name without a row is reported. Gates and upper limits
 * come from the CDataManager tables, which must be filled before these checks run.
 */
#include <fmt/format.h>

#include "data/CDataManager.h"
#include "tools/chartpack/Checks.h"

namespace varnok::chartpack {
namespace {

constexpr int kLongestPlayTime = 10800;
constexpr size_t kMostMissionsOfAKind = 10;

/// Every step is of a kind that the game reports, and comes no earlier than the gate of what it needs.
void CheckGuideTypes(Inspection& in) {
    Words known{"a kind of step that the game reports"};
    const auto gated = [&](std::string_view gate, Names types) {
        // Each call both widens known and checks the order of its own kinds, so a kind that no
        // call names is reported by Refer at the end.
        known = known.Or(types);
        const ConstTable* firstStep = CDataManager::dicConstTable.Find(gate);
        // Everyone may fight the first stage, whatever the field's gate says.
        for (const ChartRow& row :
             Unless(Where(in.Chart("GuideMission"), "Mission_Type", types), "Sort_Index", {"1"})) {
            // A gate without a row in the const table leaves the order unchecked, and the null
            // test must come first because the second half reads firstStep. With a constValue of
            // 12, a step at Sort_Index 12 passes and one at 11 fails.
            in.Expect(!firstStep || row.Int("Sort_Index") >= firstStep->constValue, row, "Mission_Type",
                      fmt::format("comes before the step of {}", gate));
        }
    };
    gated("Unlock_Lobby_Field", {"Lobby_Field", "Field_Stage_Start", "Field_Stage_Clear"});
    gated("Unlock_Field_DailyStage", {"Field_Daily_Dungeon_Start", "Field_Daily_Dungeon_Clear"});
    gated("Unlock_Field_WantedStage", {"Field_Wanted_Dungeon_Start", "Field_Wanted_Dungeon_Clear"});
    gated("Unlock_Lobby_Mind", {"Lobby_Mind", "Mind_Training_Mind"});
    gated("Unlock_Lobby_Force",
          {"Lobby_Force", "Force_Training_Info", "Force_Training_Force", "Force_Training_Force_Up"});
    gated("Unlock_Lobby_Buff", {"Lobby_Buff", "Buff_Training_Buff", "Buff_Training_Buff_Up"});
    gated("Unlock_Lobby_Smithy",
          {"Lobby_Smithy", "Smithy_Gacha_Weapon", "Smithy_Gacha_Defense", "Smithy_Gacha_Accessory"});
    gated("Unlock_Lobby_Costume_Menu",
          {"Lobby_Costume_Menu", "Costume_Menu_Equiped_Costume", "Costume_Menu_Equiped_Costume_Set"});
    gated("Unlock_Lobby_Pet_Menu", {"Lobby_Pet_Menu", "Pet_Menu_Level_Up"});
    gated("Unlock_Lobby_Collection", {"Lobby_Collection_Menu"});
    gated("Unlock_Lobby_Legacy", {"Lobby_Legacy_Menu"});
    gated("",
          {"Lobby_Profile", "Lobby_Force_Menu", "Lobby_Buff_Menu", "Lobby_Equipment_Menu", "Force_Menu_Equiped_Force",
           "Equipment_Menu_Equiped", "Equipment_Menu_Equiped_Weapon", "Equipment_Menu_Equiped_Armor",
           "Equipment_Menu_Equiped_Accessory", "Equipment_Menu_Level", "Equipment_Menu_Enchantment_Count"});
    // Must follow the last gated call, since known is complete only then.
    in.Refer(in.Chart("GuideMission"), {"Mission_Type"}, known);
}

void CheckGuide(Inspection& in) {
    const Rows steps = in.Chart("GuideMission");
    in.Count(steps, "Sort_Index", 1);
    in.Range(steps, {"Mission_Object_Value"}, 1);
    in.Refer(steps, {"Reward_Type"}, Coins(in));
    in.Refer(steps, {"Guide_Icon_Target"},
             Words::Of({"Field", "Smithy", "Force", "Buff", "Mind", "Profile", "Equipment_Menu", "Force_Menu",
                        "Buff_Menu", "Costume_Menu", "Pet_Menu", "Collection_Menu", "Legacy_Menu"}));
    CheckGuideTypes(in);

    // Which chart an object id belongs to depends on the kind of step, so the rows are narrowed to
    // those kinds before their ids are looked up.
    const auto objectOf = [&](Names types, const Words& objects) {
        in.Refer(Where(steps, "Mission_Type", types), {"Mission_Object_Id"}, objects);
    };
    const Words forces = in.Keys("ForceStat", "ForceName_Id");
    objectOf({"Lobby_Field", "Field_Stage_Start", "Field_Stage_Clear"}, in.Keys("Stage", "StageTable_Id"));
    objectOf({"Field_Daily_Dungeon_Clear"}, in.Keys("DailyStage", "DailyStageTable_Id"));
    objectOf({"Field_Wanted_Dungeon_Clear"}, in.Keys("WantedStage", "StageTable_Id"));
    objectOf({"Mind_Training_Mind"}, in.Keys("Mind", "Mind_Id"));
    objectOf({"Force_Training_Force", "Force_Training_Force_Up", "Force_Menu_Equiped_Force"}, forces.Or({"0"}));
    objectOf({"Buff_Training_Buff", "Buff_Training_Buff_Up"}, in.Keys("BuffStat", "BuffName_Id").Or({"0"}));
    objectOf({"Equipment_Menu_Level"}, in.Keys("Enchantment", "Level"));
    objectOf({"Equipment_Menu_Enchantment_Count"}, Words::Of({"0"}));
    objectOf({"Costume_Menu_Equiped_Costume"}, in.Keys("Costume", "CostumeTable_Id"));
    objectOf({"Pet_Menu_Level_Up"}, in.Keys("Pet", "PetTable_Id"));

    // At these two steps the training screens allow nothing else.
    const auto fixedStep = [&](std::string_view step, std::string_view type, const Words& objects) {
        // The step is picked by its place, and both its kind and its object are pinned, so putting
        // another kind of step in that place is a fault even if the numbering stays whole.
        in.Refer(Where(steps, "Sort_Index", {step}), {"Mission_Type"}, Words::Of({type}));
        in.Refer(Where(steps, "Sort_Index", {step}), {"Mission_Object_Id"}, objects);
    };
    fixedStep("3", "Mind_Training_Mind", Words::Of({"300"}));
    // Uses forces without the "0" added above, so this step must name a key of ForceStat, while
    // other steps of its kind may also hold "0".
    fixedStep("5", "Force_Training_Force", forces);
}

void CheckMissions(Inspection& in) {
    const Rows missions = in.Chart("Mission");
    in.Refer(missions, {"Mission_Type"}, Words::Of({"Daily", "Weekly"}));
    in.Refer(missions, {"Reward_Type"}, Coins(in));
    for (const auto& [kind, rows] : GroupBy(missions, "Mission_Type")) {
        // A group exists only once a row has been put in it, so back() is valid. Ten missions of a
        // kind pass; an eleventh brings a fault on the last row.
        in.Expect(rows.size() <= kMostMissionsOfAKind, rows.back(), "Mission_Type", "overfills the list of its kind");
    }
    for (const ChartRow& row : missions) {
        // For a row with the flag set, a key "X" asks for a mission "Weekly_X"; rows without the
        // flag pass whatever the table holds.
        const std::string twin = "Weekly_" + row.Text("Mission_Default_Key");
        in.Expect(!row.Flag("Mission_Default_Key_Repeated_Use") || CDataManager::dicMissionTable.Contains(twin), row,
                  "Mission_Default_Key_Repeated_Use", "needs the mission " + twin);
    }
}

void CheckVarnokMissions(Inspection& in) {
    const Rows missions = in.Chart("VarnokMission");
    in.Refer(missions, {"Reward_Type"}, Coins(in).Or({"Equipment"}));
    in.Refer(Where(missions, "Reward_Type", {"Equipment"}), {"Reward_Value"}, in.Keys("EquipmentStat", "Equipment_Id"));

    // Progress on the road stops at its last stage, so a mission there could never be passed.
    const OrderedMap<std::string, int> highestTargets{
        {"Field_Stage_Clear", CDataManager::dicStageTable.Count() - 1},
        {"Field_HardStage_Clear", CDataManager::dicHardStageTable.Count() - 1},
        {"Field_Rift_Dungeon_Clear", CDataManager::dicRiftStageTable.Count()},
        {"Field_RiftHard_Dungeon_Clear", CDataManager::dicRiftHardStageTable.Count()},
        {"Field_Wanted_Dungeon_Clear", CDataManager::dicWantedStageTable.Count()},
        {"Field_Raid_Dungeon_Clear", CDataManager::dicRaidStageTable.Count()},
        {"Field_Thief_Dungeon_Clear", CDataManager::dicThiefStageTable.Count()},
        {"Field_Daily_Dungeon_Clear",
         static_cast<int>(Where(in.Chart("DailyStage"), "Chapter_Attribute", {"Sword"}).size())},
    };
    for (const ChartRow& row : missions) {
        const std::string content = row.Text("Varnok_Sub_Desc");
        const int number = row.Int("Mission_Object_Id");
        // The daily limit counts the rows of one attribute and not the whole chart, so a daily id
        // is first turned into a number by NumberOf. Other targets are compared as they stand:
        // with 100 rows in the stage table the highest is 99, so 99 passes and 100 fails.
        const int target = content == "Field_Daily_Dungeon_Clear" ? DailyStageTable::NumberOf(number) : number;
        const int* highest = highestTargets.Find(content);
        in.Expect(highest, row, "Varnok_Sub_Desc", "names no content whose progress is followed");
        // Unknown content has just been reported by the line above, so it passes here, and testing
        // for it first keeps the null pointer from being read.
        in.Expect(!highest || target <= *highest, row, "Mission_Object_Id", "can never be passed");
    }
}

void CheckCalendar(Inspection& in, std::string_view chart, std::string_view idColumn, size_t length) {
    const Rows days = in.Chart(chart);
    // Counting from 0 and the exact number of rows together fix the ids: a calendar of 7 rows runs
    // from 0 to 6.
    in.Count(days, idColumn, 0);
    in.ExpectOfChart(days.size() == length, chart, fmt::format("needs {} rows", length));
    in.Refer(days, {"Reward_Main_Type"}, Words::Of({"Coin", "WeaponPoint", "Gacha", "Selected_Gacha", "Equipment"}));
    // The main type decides which column names the reward and where it is looked up: equipment
    // goes by Reward_Id, while coins, draws and select boxes go by Reward_Sub_Type.
    in.Refer(Where(days, "Reward_Main_Type", {"Coin"}), {"Reward_Sub_Type"}, Coins(in));
    in.Refer(Where(days, "Reward_Main_Type", {"Gacha"}), {"Reward_Sub_Type"}, in.Keys("GachaBox", "Gacha_Name"));
    in.Refer(Where(days, "Reward_Main_Type", {"Selected_Gacha"}), {"Reward_Sub_Type"}, Words::Of({"Legend"}));
    in.Refer(Where(days, "Reward_Main_Type", {"Equipment"}), {"Reward_Id"}, in.Keys("EquipmentStat", "Equipment_Id"));
}

void CheckTimedRewards(Inspection& in) {
    const Rows levels = in.Chart("TimeReward");
    in.Require("TimeReward", "TimeReward_Type", {"Gold", "TrainingPoint", "DemonSoul"});
    in.Refer(
        levels,
        {"Coin_Value_Upgrade_Price_Type", "Onetime_Charge_Upgrade_Price_Type", "Charge_LimitTime_Upgrade_Price_Type"},
        Coins(in).OrNone());
    in.Range(levels, {"Coin_Value_Unlcok_Level", "Onetime_Charge_Unlcok_Level", "Charge_LimitTime_Unlcok_Level"}, 0,
             CDataManager::dicLevelTable.Count());
    for (const auto& [kind, rows] : GroupBy(levels, "TimeReward_Type")) {
        // Levels start again at 1 for each type, so they are counted within a group and not over
        // the whole chart.
        in.Count(rows, "TimeReward_Level", 1);
    }
    in.Range(in.Chart("GuestBook"), {"GuestBookTime_Id"}, 0, kLongestPlayTime);
}

/// What the server mails to each tier of a ranking.
void CheckRankRewards(Inspection& in) {
    const OrderedMap<std::string, Words> rewards{{"Coin", Coins(in)},
                                                 {"VarnokTitle", in.Keys("VarnokTitle", "VarnokTitleTable_Id")}};
    // The reward lists lie inside each tier of the JSON, so they are gathered into one array that
    // ChartReader can present as rows. The rules for charts then work on them too.
    Json items = Json::Array();
    for (const Json& tier : in.Sources().rankRewards.Elements()) {
        items.Add(tier["rewardItems"]);
    }
    for (const ChartRow& row : ChartReader("rank_rewards.json", items)) {
        in.Parallel({row}, {"Reward_Main_Type", "Reward_Sub_Type", "Reward_Value"});
        const std::vector<std::string> kinds = row.TextList("Reward_Main_Type");
        const std::vector<std::string> names = row.TextList("Reward_Sub_Type");
        // Kinds and names pair up by index, and the allowed names depend on the kind at the same
        // place, which Refer cannot express. Parallel has reported lists of unequal length; this
        // loop stops at the shorter one so that it never reads past an end.
        for (size_t i = 0; i < kinds.size() && i < names.size(); ++i) {
            if (const Words* known = rewards.Find(kinds[i])) {
                in.Expect(known->entries.contains(names[i]), row, "Reward_Sub_Type",
                          fmt::format("\"{}\" is not {}", names[i], known->label));
            }
        }
    }
}

} // namespace

void CheckRewards(Inspection& in) {
    CheckGuide(in);
    CheckMissions(in);
    CheckVarnokMissions(in);
    CheckCalendar(in, "Beginner", "BeginnerTable_Id", 7);
    CheckCalendar(in, "Attendance", "AttendanceTable_Id", 28);
    CheckCalendar(in, "SeasonAttendance", "SeasonAttendance_Id", 84);
    CheckTimedRewards(in);
    CheckRankRewards(in);
}

} // namespace varnok::chartpack

/*
 * Checks the charts that configure the game as a whole: constants, coins and sounds. Constants are
 * looked up by name, reported when absent, and then held to a range or to the keys of another
 * chart. Several limits come from the loaded registries and from enums, so the registries must be
 * filled before CheckConfiguration runs. Faults are collected in the shared inspection, and each
 * group of checks runs whatever the earlier ones found.
 */
#include <limits>

#include <fmt/format.h>

#include "base/eCoinType.h"
#include "data/CDataManager.h"
#include "tools/chartpack/Checks.h"

namespace varnok::chartpack {
namespace {

/// The row of a constant that the game needs; a missing one is reported, and gives no row.
Rows Constant(Inspection& in, std::string_view name) {
    in.Require("Const", "Const_Name", {name});
    // A missing constant yields an empty list, so the callers' range and reference checks have
    // nothing to compare and add no second fault.
    return Where(in.Chart("Const"), "Const_Name", {name});
}

// Each name is required as well as range-checked. Without `highest` there is only a lower limit.
void ExpectConstants(Inspection& in, Names names, int lowest, int highest = std::numeric_limits<int>::max()) {
    for (const std::string_view name : names) {
        in.Range(Constant(in, name), {"Value"}, lowest, highest);
    }
}

void CheckGates(Inspection& in) {
    // These gates hold a number of guide missions, from 0 up to as many as the chart has. With 120
    // missions, a gate at 121 is reported, since it lies past the last one.
    ExpectConstants(
        in,
        {"Unlock_Lobby_Field", "Unlock_Lobby_Smithy", "Unlock_Lobby_Force", "Unlock_Lobby_Buff", "Unlock_Lobby_Mind",
         "Unlock_Lobby_Costume_Menu", "Unlock_Lobby_Pet_Menu", "Unlock_Lobby_Collection", "Unlock_Lobby_Legacy",
         "Unlock_Field_DailyStage", "Unlock_Field_WantedStage", "Unlock_ItemBook", "Unlock_Coupon",
         "Unlock_CutScene_PlayGuide", "Unlock_CutScene_Mind", "Unlock_CutScene_Force", "Unlock_CutScene_Buff",
         "Close_Step_Ui_GuideMission"},
        0, CDataManager::dicGuideMissionTable.Count());
    // These gates hold player levels, so their upper limit is the number of levels.
    ExpectConstants(
        in,
        {"Unlock_Level_AutoBattle", "Unlock_Level_RaidStage", "Unlock_Level_ThiefStage", "Unlock_Level_RiftHardStage",
         "Unlock_Level_TimeReward", "Unlock_Level_TripStage", "Unlock_Level_PrisonStage"},
        0, CDataManager::dicLevelTable.Count());
    // This gate holds a stage's id instead of a count, so it must match a key and not merely lie
    // in a range.
    in.Refer(Constant(in, "Unlock_Field_RiftStage"), {"Value"}, in.Keys("Stage", "StageTable_Id"));
}

void CheckTuning(Inspection& in) {
    // A value of 0 is reported for these. The names are looked up letter for letter, unusual
    // spellings included, so a name can only change together with the chart.
    ExpectConstants(
        in,
        {"Char_HP", "Char_MP", "Char_Move_Speed", "Char_Attack_Speed", "Default_Move_Speed", "Defalut_Critical_Chance",
         "Damage_Per_Attack_Min", "Damage_Per_Attack_Max", "Enemy_Damage_Per_Attack_Min", "Enemy_Damage_Per_Attack_Max",
         "Reward_Value_Attack_Speed_Up_Value", "Reward_Value_Move_Speed_Up_Value", "Legend_Per_RiftHardStageTicket",
         "HardDemonSoul_Per_RiftHardStageTicket", "CoinPack_UnLimit_Value", "Composit_Random_Count",
         "Composit_Selected_Count", "Offline_Reward_Limit_Time"},
        1);
    // Zero is a valid setting for these, such as a free price or no cooldown, but a negative value
    // is not.
    ExpectConstants(in,
                    {"Attribute_Win", "Attribute_Draw", "Reward_Value_Attack_Up_Per", "Reward_Value_Force_Upgrade_Time",
                     "Reward_Value_Force_Upgrade_Time_Cooldown", "Reward_Value_Buff_Upgrade_Time",
                     "Reward_Value_Buff_Upgrade_Time_Cooldown", "Composit_Random_Price", "Composit_Selected_Price",
                     "Traning_Gem_Per_Second_A", "Traning_Gem_Per_Second_B", "Traning_Gem_Per_Second_C",
                     "Traning_Gem_Per_Second_D", "Raid_Position_0_Damage_Rate", "Raid_Position_1_Damage_Rate",
                     "Raid_Position_2_Damage_Rate", "Raid_Position_3_Damage_Rate", "Unlock_Price_Equipment_Slot_2"},
                    0);
    for (const std::string_view box : {"Rare", "Epic"}) {
        for (const std::string_view mainType : {"Weapon", "Defense", "Accessory"}) {
            // Two boxes and three types make six constants, for example
            // "Reward_Value_GachaBox_Rare_Weapon_Cooldown". The formatted string lives until the
            // call returns.
            ExpectConstants(in, {fmt::format("Reward_Value_GachaBox_{}_{}_Cooldown", box, mainType)}, 0);
        }
    }
}

/// The ids that stand in `column` of some rows.
Words IdsOf(const Rows& rows, std::string_view column, std::string label) {
    // Grouping first folds the several rows of one id into a single key.
    const std::vector<std::string> ids = GroupBy(rows, column).Keys();
    return {std::move(label), {ids.begin(), ids.end()}};
}

void CheckStartingKit(Inspection& in) {
    // Both filters must hold: a sword of a higher rarity is refused as the default weapon, and so
    // is an axe of rarity 1.
    const Rows plainSwords = Where(Where(in.Chart("EquipmentStat"), "Sub_Type", {"Sword"}), "Min_Grade", {"1"});
    in.Refer(Constant(in, "Default_Weapon"), {"Value"}, IdsOf(plainSwords, "Equipment_Id", "a sword of rarity 1"));
    for (const std::string& weapon : kWeapons.entries) {
        // The choice is narrowed to the weapon at hand, so Default_Force_Axe cannot name a force
        // that belongs to the spear.
        const Rows forces = Where(in.Chart("ForceStat"), "Weapon_Type", {weapon});
        in.Refer(Constant(in, "Default_Force_" + weapon), {"Value"},
                 IdsOf(forces, "ForceName_Id", "a force of the " + weapon));
    }
    in.Refer(Constant(in, "Default_Buff"), {"Value"}, in.Keys("BuffStat", "BuffName_Id"));
    in.Refer(Constant(in, "Default_Costume"), {"Value"}, in.Keys("Costume", "CostumeTable_Id"));
    in.Refer(Constant(in, "Tutorial1_DropBox_Id"), {"Value"}, in.Keys("DropBox", "Drop_Id"));
}

void CheckCoins(Inspection& in) {
    for (const auto& kind : kEnumNames<eCoinType>) {
        // These two enum values are the exceptions that need no row of their own; each other coin
        // kind must have one.
        if (kind.value != eCoinType::None && kind.value != eCoinType::EventCoinTypes) {
            in.Require("Coin", "CoinTable_Title", {kind.name});
        }
    }
    for (const ChartRow& row : in.Chart("Coin")) {
        // Compared for equality, so both mistakes show: a flag on an ordinary coin, and an event's
        // key without the flag.
        const bool isEventKey = CDataManager::dicEventTable.Contains(row.Text("CoinTable_Title"));
        in.Expect(row.Flag("Event_Coin") == isEventKey, row, "Event_Coin", "must be true exactly for an event's key");
    }
}

void CheckSounds(Inspection& in) {
    const Rows sounds = in.Chart("Sound");
    in.Count(sounds, "SoundTable_Id", 0);
    // Ids that count up from 0 and a row count equal to kSoundCount together give each sound of
    // the enum exactly one row.
    in.ExpectOfChart(sounds.size() == kSoundCount, "Sound", fmt::format("needs {} rows", kSoundCount));
    in.Refer(sounds, {"Sound_Type"}, Words::Of({"Effect", "Bgm"}));
    for (const ChartRow& row : sounds) {
        // The id is cast straight to the enum, so the order of the rows matters: swapping two
        // sounds makes both names mismatch.
        const std::string name = ToName(static_cast<eSound>(row.Int("SoundTable_Id")));
        in.Expect(row.Text("Res_Name") == name, row, "Res_Name", fmt::format("must be \"{}\"", name));
    }
}

} // namespace

void CheckConfiguration(Inspection& in) {
    // The limits span the whole of int, so this asks no more than that each value fits into one.
    in.Range(in.Chart("Const"), {"Value"}, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    for (const auto& [name, rows] : GroupBy(in.Chart("Const"), "Const_Name")) {
        in.Expect(rows.size() == 1, rows.back(), "Const_Name", "repeats a name, so this row would be ignored");
    }
    CheckGates(in);
    CheckTuning(in);
    CheckStartingKit(in);
    CheckCoins(in);
    CheckSounds(in);
}

} // namespace varnok::chartpack

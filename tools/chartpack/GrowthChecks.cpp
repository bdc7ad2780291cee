/*
 * Checks the charts behind a player's growth: forces, buffs, mind stats, levels, costumes, pets,
 * legacies, titles and cut scenes. Most rules tie a column to the keys of another chart or to a
 * fixed list of words. The rest look at structure, such as chains of unlocks, the steps of a
 * costume set and the levels of a pet. Rows come from the inspection and their parsed forms from
 * the registries, so both must hold the same charts when CheckGrowth runs.
 */
#include <algorithm>

#include <fmt/format.h>

#include "data/CDataManager.h"
#include "tools/chartpack/Checks.h"

namespace varnok::chartpack {
namespace {

// A set's first bonus comes with its third costume, so the steps are counted from 3.
constexpr int kFirstCostumeSetStep = 3;

void CheckForcesAndBuffs(Inspection& in) {
    const Rows forces = in.Chart("ForceStat");
    in.Refer(forces, {"ForceName_Id"}, in.Keys("ForceName", "ForceNameTable_Id"));
    // Together with the line above this makes the two charts match: a name without stats is
    // reported as well as stats without a name.
    in.Refer(in.Chart("ForceName"), {"ForceNameTable_Id"}, in.Keys("ForceStat", "ForceName_Id"));
    in.Refer(forces, {"Weapon_Type"}, kWeapons);
    in.Refer(forces, {"Force_Attribute"}, kAttributes);
    in.Refer(forces, {"Force_Type"}, Words::Of({"Normal", "Power", "Speed", "Ultimate"}));
    in.Range(forces, {"Force_Grade"}, 1, kTopGrade);
    in.Range(forces, {"Active_Skill_Rate", "Active_Skill_Value"}, 1);

    const Rows buffs = in.Chart("BuffStat");
    in.Refer(buffs, {"BuffName_Id"}, in.Keys("BuffName", "BuffNameTable_Id"));
    in.Refer(in.Chart("BuffName"), {"BuffNameTable_Id"}, in.Keys("BuffStat", "BuffName_Id"));
    in.Refer(buffs, {"Buff_Background_Color"}, Words::Of({"Red", "Blue", "Green", "Purple"}));
    in.Refer(buffs, {"Buff_Skill"},
             Words::Of({"Attack_Up_Per_Buff", "Defense_Up_Per_Buff", "Attack_Speed_Val_Buff",
                        "Critical_Chance_Val_Buff", "Critical_Damage_Val_Buff", "Enemy_HP_Absorption_Buff",
                        "Enemy_MP_Absorption_Buff", "Enemy_Attack_Reflection_Buff"}));

    // Both charts use the same column names for these three rules, so their rows are checked as
    // one list.
    const Rows both = in.Charts({"ForceStat", "BuffStat"});
    in.Refer(both, {"Upgrade_Price_Type"}, Coins(in));
    in.Range(both, {"Max_Traning_Count"}, 1);
    in.Range(both, {"Unlock_Lv"}, 0, CDataManager::dicLevelTable.Count());
}

// Expects a reference into dicMindTable, not a copy, because it recognises the start by its
// address.
bool DependsOnItself(const MindTable& stat) {
    const MindTable* next = &stat;
    // Follows the unlock ids upwards until one leads nowhere. The limit on hops matters for a loop
    // that the start is not part of: if A needs B, and B and C need each other, the walk from A
    // would never end. It returns false for A, and true for B and C. A loop through the start
    // closes within as many hops as there are stats.
    for (size_t hops = 0; next && hops < CDataManager::dicMindTable.size(); ++hops) {
        next = CDataManager::dicMindTable.Find(next->unlockInfluenceMindId);
        if (next == &stat) {
            return true;
        }
    }
    return false;
}

void CheckMindAndLevels(Inspection& in) {
    in.Require("Mind", "Mind_Id",
               {"300", "1000"}); // The guide trains the first, and every critical hit reads the second.
    in.Refer(in.Chart("Mind"), {"Unlock_Mind_Id"}, in.Keys("Mind", "Mind_Id").Or({"0"}));
    for (const ChartRow& row : in.Chart("Mind")) {
        const MindTable& stat = CDataManager::dicMindTable.At(row.Int("Mind_Id"));
        in.Expect(!DependsOnItself(stat), row, "Unlock_Mind_Id", "leads back to this stat");
        if (const MindTable* earlier = CDataManager::dicMindTable.Find(stat.unlockInfluenceMindId)) {
            // The level asked for must be reachable: if the earlier stat trains up to 50, a demand
            // for 60 would lock this one for good. A stat without an earlier one skips the test.
            in.Range({row}, {"Unlock_Mind_Level"}, 0, earlier->maxTraningCount);
        }
    }

    // Ids that run from 1 without a gap make the number of levels equal to the highest level, and
    // other checks use that number as their limit.
    in.Count(in.Chart("Level"), "LevelTable_Id", 1);
    in.Range(in.Chart("Level"), {"Exp"}, 1);
    // Level 1 is exempt, since it is where a player begins and nobody rises to it.
    in.Refer(Unless(in.Chart("Level"), "LevelTable_Id", {"1"}), {"Reward_Type"}, Coins(in));
    in.Require("BattleScore", "BattleScore_Name",
               {"Sword_Equip_Rate", "Axe_Equip_Rate", "Spear_Equip_Rate", "Mace_Equip_Rate", "Attack_Bonus_Rate",
                "BattleScore_Defense", "BattleScore_Hp", "BattleScore_Mp", "BattleScore_CoolDown_Val",
                "BattleScore_Force_Rock_CoolDown_Down_Val", "BattleScore_Force_Scissors_CoolDown_Down_Val",
                "BattleScore_Force_Paper_CoolDown_Down_Val", "Upgrade_Critical_Damage_Rate"});
}

void CheckCostumes(Inspection& in) {
    const Rows costumes = in.Chart("Costume");
    in.Require("Costume", "CostumeTable_Id", {"100", "1200"}); // The chat's fallback, and the first purchase's reward.
    in.Refer(costumes, {"Costume_Type"}, Words::Of({"Default", "All_In_One"}));
    // Costumes may also be paid for with an advertisement or real money, but raising a potential
    // takes coins only.
    in.Refer(costumes, {"Price_Type"}, Coins(in).Or({"Reward_Ads", "Cash", "First_Cash"}));
    in.Refer(costumes, {"Potential_Price_Type"}, Coins(in));
    in.Range(costumes, {"Potential_Passive_Skill_Min_Value"}, 1);
    in.Ordered(costumes, "Potential_Passive_Skill_Min_Value", "Potential_Passive_Skill_Max_Value");
    CheckValueBands(in, costumes, "Potential_Passive_Skill_Min_Value_Percent");
    for (const ChartRow& row : Unless(costumes, "Costume_Set_Id", {"0"})) {
        const CostumeSetTable* set = CDataManager::dicCostumeSetTable.Find(row.Int("Costume_Set_Id"));
        // Membership is written down in both charts. The set must list the costume exactly once,
        // so a double entry is reported like a missing one.
        in.Expect(set && std::ranges::count(set->liCostumeIds, row.Int("CostumeTable_Id")) == 1, row, "Costume_Set_Id",
                  "names no set that lists this costume");
    }

    in.Refer(in.Chart("CostumeSet"), {"Price_Type"}, Coins(in));
    for (const auto& [id, steps] : GroupBy(in.Chart("CostumeSet"), "CostumeSetTable_Id")) {
        // Gathers the members from the costumes' side, so the next check covers the opposite
        // direction to the one above.
        const std::vector<std::string> members =
            GroupBy(Where(costumes, "Costume_Set_Id", {id}), "CostumeTable_Id").Keys();
        in.Refer({steps.front()}, {"Costume_Id"}, {"a costume of this set", {members.begin(), members.end()}});
        in.Count(steps, "Passive_Skill_Step", kFirstCostumeSetStep);
        // No step may ask for more costumes than the set has: with five members the steps can be
        // 3, 4 and 5, and a step 6 could never be reached.
        in.Range(steps, {"Passive_Skill_Step"}, 0, static_cast<double>(members.size()));
    }
}

void CheckPets(Inspection& in) {
    in.Require("Pet", "PetTable_Id", {"1000", "2000", "3000", "4000"});
    in.Refer(in.Chart("Pet"), {"Price_Type"}, Coins(in).Or({"Cash"}));
    for (const auto& [id, levels] : GroupBy(in.Chart("Pet"), "PetTable_Id")) {
        // The cut scene and the unlock stage are taken from a pet's first level, so the two checks
        // below look at that row alone.
        const Rows first{levels.front()};
        in.Count(levels, "Pet_Lv", 1);
        in.Refer(first, {"CutScene_Id"}, in.Keys("CutScene", "CutScene_Point"));
        // A pet sold for cash is not opened by a stage, so its column may hold anything.
        in.Refer(Unless(first, "Price_Type", {"Cash"}), {"Pet_Unlock_Stage"}, in.Keys("Stage", "StageTable_Id"));
    }
}

void CheckLegacies(Inspection& in) {
    // Used three times below: both charts must have all four types, and the stat chart may have no
    // others.
    const Names types = {"Legacy_Gold", "Legacy_TrainingPoint", "Legacy_Gem", "Legacy_RiftPoint"};
    const Rows legacies = in.Chart("VarnokLegacyStat");
    in.Require("VarnokLegacyType", "Legacy_Type", types);
    in.Require("VarnokLegacyStat", "Legacy_Type", types);
    in.Refer(in.Chart("VarnokLegacyType"), {"Price_Type"}, Coins(in));
    // A price that increases may be asked in these two coins only; the line above would let any
    // coin through.
    in.Refer(Where(in.Chart("VarnokLegacyType"), "Gacha_Pay_Type", {"Increase"}), {"Price_Type"},
             Words::Of({"Gold", "TrainingPoint"}));
    in.Refer(legacies, {"Legacy_Type"}, Words::Of(types));
    in.Refer(legacies, {"Res_Color"}, Words::Of({"Red", "Blue", "Green", "Orange", "Yellow", "Pink", "Purple"}));
    in.Range(legacies, {"Legacy_Percent", "Legacy_Max_Level"}, 1);
    in.Range(legacies, {"Legacy_Min_Grade"}, 1, kTopGrade);
}

void CheckTitlesAndCutScenes(Inspection& in) {
    in.Require("VarnokTitle", "VarnokTitleTable_Id", {"1001", "12001"}); // Worn at the start; opened by a chat phrase.
    // The upper limit is the row count of the chart that the title's condition refers to: with 300
    // stages, an object id of 301 is reported. The ids are not looked up one by one.
    const auto expectWithin = [&](Names conditions, std::string_view chart) {
        in.Range(Where(in.Chart("VarnokTitle"), "VarnokTitle_Type", conditions), {"VarnokTitle_Object_Id"}, 0,
                 static_cast<double>(in.Chart(chart).size()));
    };
    expectWithin({"Stage_Clear", "Stage_ClearTime"}, "Stage");
    expectWithin({"HardStage_ClearTime"}, "HardStage");
    expectWithin({"RiftStage_Clear"}, "RiftStage");
    expectWithin({"WantedStage_Clear"}, "WantedStage");
    expectWithin({"ThiefStage_Complete"}, "ThiefStage");
    expectWithin({"Level_Complete"}, "Level");

    // Each name gets the prefix "CutScene_", as in "CutScene_Intro", and is matched letter for
    // letter, so its spelling here must follow the chart's.
    for (const std::string_view scene : {"Intro", "PlayGuide", "Mind", "Force", "Buff", "Collection", "Coustume",
                                         "VarnokLegacy", "RiftStage", "RaidStage", "WantedStage", "Pet_4000"}) {
        in.Require("CutScene", "CutScene_Point", {fmt::format("CutScene_{}", scene)});
    }
}

} // namespace

void CheckGrowth(Inspection& in) {
    CheckForcesAndBuffs(in);
    CheckMindAndLevels(in);
    CheckCostumes(in);
    CheckPets(in);
    CheckLegacies(in);
    CheckTitlesAndCutScenes(in);
}

} // namespace varnok::chartpack

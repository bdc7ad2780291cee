/*
 * Checks the equipment charts against each other: items, the levels that they can be raised to,
 * collections, and the boxes that they are drawn from. Rows are grouped by item, grade or rarity,
 * and each group is compared with the loaded registries, which must therefore be filled first. The
 * inspection gathers the faults, so a broken row does not keep later rows from being checked. The
 * check of value bands is shared with the costumes.
 */
#include <array>

#include <fmt/format.h>

#include "base/Text.h"
#include "data/CDataManager.h"
#include "tools/chartpack/Checks.h"

namespace varnok::chartpack {
namespace {

// The Max_Level that each grade 6 row must state, at any rarity.
constexpr int kTopLevelOfTopGrade = 70;
constexpr size_t kValueBands = 5;
constexpr size_t kFewestStartingLevels = 5;
// Indexed by rarity less one, so rarity 4 is "Hero". The words become part of constants' names, so
// their spelling must match the Const chart.
constexpr std::array<std::string_view, kTopGrade> kRarityNames{"Common", "Rare", "Epic", "Hero", "Legend", "Mythic"};

/// The levels of one grade and rarity, if the chart has them.
template <typename Table>
const std::vector<Table>* FindLevels(const OrderedMap<int, OrderedMap<int, std::vector<Table>>>& registry, int grade,
                                     int rarity) {
    const auto* rarities = registry.Find(grade);
    // Null when either the grade or the rarity is absent. Otherwise the pointer leads into the
    // registry itself, so it must not outlive a reload.
    return rarities ? rarities->Find(rarity) : nullptr;
}

// Expects the rows of one item, at least one of them and in order of grade, since the first and
// the last stand for its lowest and highest grade.
void CheckItem(Inspection& in, const Rows& grades) {
    const ChartRow& first = grades.front();
    const int rarity = first.Int("Min_Grade");
    const bool limitsUp = first.Flag("Limit_Release");
    const int topGrade = limitsUp ? kTopLimitUpGrade : kTopGrade;
    // An item's grades start at its rarity. With Min_Grade 3 they run from 3 to 6, or from 3 to 12
    // if the item can be limit-broken.
    in.Count(grades, "Grade", rarity);
    in.Expect(grades.back().Int("Grade") == topGrade, grades.back(), "Grade",
              fmt::format("must go on to {}", topGrade));
    // The tests here read these columns from the first row alone, so the other rows must agree
    // with it.
    in.Uniform(grades,
               {"Main_Type", "Sub_Type", "Min_Grade", "Set_Group", "Limit_Release", "Limit_Release_Passive_Group_Id_1",
                "Limit_Release_Passive_Group_Id_2", "Limit_Release_Passive_Group_Id_3"});
    // A group id of 0 stands for no potential, so the flag and the first id must be set or unset
    // together.
    in.Expect(limitsUp == (first.Int("Limit_Release_Passive_Group_Id_1") != 0), first, "Limit_Release",
              "must be true exactly when the item has a first potential");
    for (const ChartRow& row : grades) {
        const int grade = row.Int("Grade");
        in.Expect(FindLevels(CDataManager::dicEnchantmentTable, grade, rarity), row, "Grade",
                  "has no Enchantment rows at this rarity");
        // Up to grade 6 an item is raised through the Upgrade chart. Above it the price is a
        // constant: rarity 5 at grade 7 needs "Legend_Equipment_Limit_Price_Value_7". Enchantment
        // rows are needed on both sides of that border.
        if (grade <= kTopGrade) {
            in.Expect(FindLevels(CDataManager::dicGradeUpTable, grade, rarity), row, "Grade",
                      "has no Upgrade rows at this rarity");
        } else {
            const std::string price =
                fmt::format("{}_Equipment_Limit_Price_Value_{}", kRarityNames.at(rarity - 1), grade);
            in.Expect(CDataManager::dicConstTable.Contains(price), row, "Grade", "needs the constant " + price);
        }
    }
}

void CheckItems(Inspection& in) {
    const Rows stats = in.Chart("EquipmentStat");
    in.Refer(stats, {"Equipment_Id"}, in.Keys("EquipmentName", "EquipmentName_Id"));
    // The same reference the other way round, so that neither chart has an item that the other
    // lacks.
    in.Refer(in.Chart("EquipmentName"), {"EquipmentName_Id"}, in.Keys("EquipmentStat", "Equipment_Id"));
    in.Refer(stats, {"Main_Type"}, Words::Of({"Weapon", "Defense", "Accessory"}));
    // The sub types allowed depend on the main type, so each main type is filtered out and checked
    // on its own; a ring filed under Weapon is reported.
    in.Refer(Where(stats, "Main_Type", {"Weapon"}), {"Sub_Type"}, kWeapons);
    in.Refer(Where(stats, "Main_Type", {"Defense"}), {"Sub_Type"}, Words::Of({"Armor", "Shoes"}));
    in.Refer(Where(stats, "Main_Type", {"Accessory"}), {"Sub_Type"}, Words::Of({"Ring", "Necklace"}));
    in.Refer(
        stats,
        {"Limit_Release_Passive_Group_Id_1", "Limit_Release_Passive_Group_Id_2", "Limit_Release_Passive_Group_Id_3"},
        in.Keys("EquipmentLimit", "Limit_Group_Id").Or({"0"}));
    for (const auto& [id, grades] : GroupBy(stats, "Equipment_Id")) {
        CheckItem(in, grades);
    }

    constexpr std::string_view kSetWeight = "Set_Group_Rate_Id_";
    const Words sets = in.Keys("EquipmentStat", "Set_Group");
    for (const ChartRow& row : in.Chart("BattleScore")) {
        const std::string name = row.Text("BattleScore_Name");
        // Names without the prefix pass untouched. For the others the rest is the set's id:
        // "Set_Group_Rate_Id_3" needs an item whose Set_Group is 3.
        in.Expect(!name.starts_with(kSetWeight) || sets.entries.contains(name.substr(kSetWeight.size())), row,
                  "BattleScore_Name", "names no equipment set");
    }
}

void CheckLevelLists(Inspection& in, std::string_view chart) {
    in.Refer(in.Chart(chart), {"Price_Type"}, Coins(in));
    for (const auto& [grade, ofGrade] : GroupBy(in.Chart(chart), "Grade")) {
        for (const auto& [rarity, levels] : GroupBy(ofGrade, "Min_Grade")) {
            const ChartRow& last = levels.back();
            in.Count(levels, "Level", 1);
            in.Uniform(levels, {"Max_Level"});
            // Levels count up from 1, so ending on Max_Level means that there are exactly that
            // many rows: 20 of them for a Max_Level of 20.
            in.Expect(last.Int("Level") == last.Int("Max_Level"), last, "Level",
                      "ends the list before or after Max_Level");
            // Compares lengths through the registry. This ties Upgrade to Enchantment: if one
            // allowed 30 levels and the other 20 at the same grade and rarity, the Upgrade list
            // would be reported.
            const auto* enchantments =
                FindLevels(CDataManager::dicEnchantmentTable, last.Int("Grade"), last.Int("Min_Grade"));
            in.Expect(enchantments && enchantments->size() == levels.size(), last, "Level",
                      "ends at another level than Enchantment does");
        }
    }
    // Equal limits leave one permitted value, 70.
    in.Range(Where(in.Chart(chart), "Grade", {"6"}), {"Max_Level"}, kTopLevelOfTopGrade, kTopLevelOfTopGrade);
}

void CheckUpgrades(Inspection& in) {
    CheckLevelLists(in, "Enchantment");
    CheckLevelLists(in, "Upgrade");
    // Grade 1 at rarity 1 is the lowest list there is; a missing list counts as too short.
    const auto* startingLevels = FindLevels(CDataManager::dicEnchantmentTable, 1, 1);
    in.ExpectOfChart(startingLevels && startingLevels->size() >= kFewestStartingLevels, "Enchantment",
                     "has too few levels at grade 1");
    // The game takes the number of grades here for the top grade.
    in.Range(in.Chart("Upgrade"), {"Grade"}, 1, kTopGrade);
    // The range keeps out a seventh grade and this keeps a gap from opening, so the number of
    // distinct grades is exactly 6.
    in.Require("Upgrade", "Grade", {"1", "2", "3", "4", "5", "6"});
    // Starts at 2, so no step is demanded for grade 1.
    in.Require("UpgradeStep", "Grade", {"2", "3", "4", "5", "6"});
    in.Refer(in.Chart("UpgradeStep"), {"Price_Type"}, Coins(in));

    const Rows potentials = in.Chart("EquipmentLimit");
    in.Ordered(potentials, "Limit_Passive_Skill_Min_Value", "Limit_Passive_Skill_Max_Value");
    CheckValueBands(in, potentials, "Limit_Passive_Skill_Value_Percent");
    for (const auto& [id, group] : GroupBy(potentials, "Limit_Group_Id")) {
        // The chances add up over the rows of a group, whereas the value bands above add up inside
        // each single row.
        in.TotalHundred(group, {"Limit_Passive_Skill_Percent"});
    }
}

void CheckCollectionSlot(Inspection& in, const ChartRow& row, int id, int grade, int level) {
    const auto* grades = CDataManager::dicEquipmentStatTable.Find(id);
    if (!grades) {
        // Without the item there are no grades or levels to measure the slot against, so this one
        // fault ends its check.
        in.Report(row.Fault("Equipment_Id", fmt::format("{} is not in EquipmentStat's Equipment_Id", id)));
        return;
    }
    const int rarity = grades->front().minGrade;
    // The item's own rows set the limits. If they run from 3 to 6, a slot that asks for grade 2 or
    // 7 is reported.
    in.Expect(grade >= rarity && grade <= grades->back().grade, row, "Equipment_Grade",
              fmt::format("item {} has no grade {}", id, grade));
    const auto* levels = FindLevels(CDataManager::dicEnchantmentTable, grade, rarity);
    // Levels that cannot be found pass here, because CheckItem already reports a grade without
    // Enchantment rows.
    in.Expect(!levels || level <= levels->front().maxLevel, row, "Equipment_Level",
              fmt::format("item {} cannot reach level {}", id, level));
}

void CheckCollections(Inspection& in) {
    const Rows groups = in.Chart("Collection");
    in.Refer(groups, {"Weapon_Type"}, kWeapons);
    in.Range(groups, {"Collection_Count"}, 1);
    // The three lists are read side by side: entry i of each describes slot i.
    in.Parallel(groups, {"Equipment_Id", "Equipment_Grade", "Equipment_Level"});
    for (const ChartRow& row : groups) {
        const std::vector<int> ids = row.IntList("Equipment_Id");
        const std::vector<int> grades = row.IntList("Equipment_Grade");
        const std::vector<int> levels = row.IntList("Equipment_Level");
        in.Expect(std::ssize(ids) == row.Int("Collection_Count"), row, "Collection_Count",
                  "is not the number of slots");
        // Stops at the shortest list, so lists of unequal length, already reported above, are not
        // read past their end.
        for (size_t i = 0; i < ids.size() && i < grades.size() && i < levels.size(); ++i) {
            CheckCollectionSlot(in, row, ids[i], grades[i], levels[i]);
        }
    }
}

void CheckDraws(Inspection& in) {
    in.Refer(in.Chart("DropBox"), {"DropBox_Id"}, in.Keys("EquipmentStat", "EquipmentDrop_Id"));
    in.Range(in.Chart("DropBox"), {"Drop_Percent"}, 1);

    // Filled in the loop below and used only after it, since the gacha charts may name any table
    // found there.
    Words serverTables{"one of the server's draw tables"};
    for (const auto& [name, entries] : in.Sources().probabilities.Members()) {
        serverTables.entries.insert(name);
        in.ExpectOfChart(entries.Size() > 0, "probabilities.json", name + " is empty");
        for (const Json& entry : entries.Elements()) {
            const int id = entry["DropBox_Id"].AsInt();
            // The probabilities are no chart and have no rows to point at, so the message itself
            // names the table and the id.
            in.ExpectOfChart(CDataManager::dicDropBoxToEquipmentTable.Contains(id), "probabilities.json",
                             fmt::format("{} draws {}, which is not in EquipmentStat's EquipmentDrop_Id", name, id));
        }
    }
    in.Refer(in.Charts({"GachaBox", "GachaBoxReward"}), {"Gacha_Table"}, serverTables);
    in.Refer(in.Chart("GachaBox"), {"Gacha_Table"}, in.Keys("GachaBoxRate", "RandomBox_Type"));
    // Besides coins, a box may be paid for by watching an advertisement or cost nothing.
    in.Refer(in.Chart("GachaBox"), {"Price_Type"}, Coins(in).Or({"Reward_Ads", "None"}));
    in.Refer(in.Chart("GachaBoxReward"), {"Gacha_Reward_Type"}, in.Keys("GachaBox", "Gacha_Name"));
    in.Range(in.Charts({"GachaBox", "GachaBoxReward"}), {"Gacha_Count"}, 1);
    for (const ChartRow& row : in.Chart("GachaBoxRate")) {
        // Passed as a list of one row, so the six rarities must reach 100 in each row and not
        // across the chart.
        in.TotalHundred({row}, {"Common", "Rare", "Epic", "Hero", "Legend", "Mythic"});
    }

    in.Require("GachaBox", "Gacha_Name", {"Legend", "Hero", "Epic"});
    for (const std::string_view mainType : {"Weapon", "Defense", "Accessory"}) {
        in.Require("GachaBoxReward", "Gacha_Type", {mainType});
        for (const std::string_view box :
             {"CommonBox*_1", "CommonBox*_10", "RareBox*_1", "EpicBox*_1", "EpicBox*_10"}) {
            // The star gives way to the type, so "CommonBox*_10" becomes "CommonBoxWeapon_10".
            // Five patterns and three types make fifteen boxes.
            in.Require("GachaBox", "Gacha_Name", {ReplaceAll(box, "*", mainType)});
        }
    }
}

} // namespace

// Stands outside the unnamed namespace because the costume check calls it too. A row passes with
// five numbers that add up to 100, such as 40, 30, 15, 10 and 5.
void CheckValueBands(Inspection& in, const Rows& rows, std::string_view column) {
    for (const ChartRow& row : rows) {
        in.Expect(row.IntList(column).size() == kValueBands, row, column, fmt::format("needs {} bands", kValueBands));
        in.TotalHundred({row}, {column});
    }
}

void CheckEquipment(Inspection& in) {
    CheckItems(in);
    CheckUpgrades(in);
    CheckCollections(in);
    CheckDraws(in);
}

} // namespace varnok::chartpack

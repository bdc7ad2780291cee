/*
 * Checks the charts of stages, loot, raids and stage passes, with a few charts they lean on, and
 * records what is wrong in the Inspection that the caller passes in. CheckStages is the way in: it
 * looks at the ids and the rift time limits first, then runs the helpers one after another. The
 * helpers share nothing but the Inspection, and each fetches its own rows from it. A ChartError is
 * not caught here, so one thrown midway also skips the helpers that were still to come.
 */
#include <algorithm>

#include <fmt/format.h>

#include "base/eInGameEventType.h"
#include "base/eStageBattleType.h"
#include "data/rows/StageTables.h"
#include "tools/chartpack/Checks.h"

namespace varnok::chartpack {
namespace {

constexpr size_t kMostStagesInChapter = 60;
constexpr size_t kMostDailyStagesInChapter = 100;
constexpr int kRiftSeconds = 600;
constexpr int kRiftHardSeconds = 300;
constexpr size_t kFlyMoveTiers = 7;

// The words come from the enum's own name table, so a member added to the enum is accepted in the
// charts without a change here.
template <NamedEnum E>
Words MembersOf(std::string label) {
    Words words{std::move(label)};
    for (const auto& member : kEnumNames<E>) {
        words.entries.emplace(member.name);
    }
    return words;
}

void CheckFields(Inspection& in) {
    const Rows stages = FieldStages(in);
    in.Refer(stages, {"Stage_Type"}, Words::Of({"Normal", "Boss"}));
    in.Refer(stages, {"Enemy_Id"}, in.Keys("Enemy", "EnemyTable_Id"));
    in.Parallel(stages, {"Enemy_Id", "Enemy_Hp", "Enemy_Hp_Line", "Enemy_Damage", "Stage_Distance"});
    in.Range(stages, {"Enemy_Hp", "Enemy_Hp_Line"}, 1);
    // Only boss rows must have a limit of at least 1; the limits of other rows are not looked at
    // here.
    in.Range(Where(stages, "Stage_Type", {"Boss"}), {"Stage_Clear_Limit_Time"}, 1);
    for (const ChartRow& row : stages) {
        const std::vector<int> distances = row.IntList("Stage_Distance");
        // The search stops at the first neighbours where the left is not smaller than the right,
        // so equal distances fail too: 10, 20, 20 is a fault. A list of one distance has no
        // neighbours and passes.
        in.Expect(std::ranges::adjacent_find(distances, std::greater_equal()) == distances.end(), row, "Stage_Distance",
                  "does not rise from enemy to enemy");
        // The upper bound is the row's own number of distances, which is why each row goes in
        // alone. With four distances the bounds are 2 and 4; with one they would be 2 and 1, which
        // no number meets.
        in.Range({row}, {"Fly_Move_Distance"}, 2, static_cast<double>(distances.size()));
    }
}

void CheckLoot(Inspection& in) {
    const Words coins = Coins(in);
    const Words boxes = in.Keys("DropBox", "Drop_Id");
    const Rows withDrops = in.Charts({"Stage", "HardStage", "RiftStage", "RiftHardStage"});
    in.Refer(withDrops, {"DropBox_Id"}, boxes);
    in.Ordered(withDrops, "Reward_Gold_Min", "Reward_Gold_Max");
    in.Ordered(withDrops, "DropBox_Min", "DropBox_Max");
    in.Ordered(withDrops, "DropBox_Grade_Min", "DropBox_Grade_Max");
    // The order of the two columns alone would let both lie beyond the top grade, so each is also
    // held between 1 and kTopGrade.
    in.Range(withDrops, {"DropBox_Grade_Min", "DropBox_Grade_Max"}, 1, kTopGrade);

    const Rows ladders = in.Charts({"ThiefStage", "PrisonStage", "TripStage"});
    in.Refer(ladders, {"Reward_Type"}, coins.Or({"DropBox"}));
    // What Reward_Value holds depends on Reward_Type: beside "DropBox" it must be the key of a
    // box. For coins it is not looked up.
    in.Refer(Where(ladders, "Reward_Type", {"DropBox"}), {"Reward_Value"}, boxes);
    in.Refer(in.Chart("WantedStage"), {"Reward_Type"}, Words::Of({"Gold", "Gem"}));

    const Rows withDebuffs =
        in.Charts({"RiftStage", "RiftHardStage", "WantedStage", "ThiefStage", "PrisonStage", "RaidStage"});
    in.Refer(withDebuffs, {"Debuff_Skill_List"},
             Words::Of({"Reduced_Enemy_Hp_Absorption", "Reduced_Critical_Chance"}).OrNone());
    // Rows without a debuff are left out, whether they say "None" or nothing, so their value
    // column is not compared.
    in.Parallel(Unless(withDebuffs, "Debuff_Skill_List", {"None", ""}), {"Debuff_Skill_List", "Debuff_Skill_Value"});
}

void CheckRoad(Inspection& in) {
    const Rows normal = in.Chart("Stage");
    const Rows hard = in.Chart("HardStage");
    in.Refer(normal, {"CutScene_Name"}, in.Keys("CutScene", "CutScene_Point").OrNone());
    in.Refer(normal, {"Offline_Reward_Type"}, Coins(in));
    in.Parallel(normal, {"Offline_Reward_Type", "Offline_Reward_Value"});
    const Rows withEvents = Unless(in.Charts({"Stage", "HardStage"}), "Reward_Event_Type", {"None", ""});
    in.Refer(withEvents, {"Reward_Event_Type"}, in.Keys("Event", "Event_Key"));
    in.Parallel(withEvents, {"Reward_Event_Type", "Reward_Event_Value"});

    const auto chapters = GroupBy(normal, "Chapter_Info");
    in.ExpectOfChart(chapters.size() >= 2, "Stage", "needs at least two chapters");
    for (const auto& [chapter, rows] : chapters) {
        // A chapter of 60 rows still passes. The fault is put on the last row, once for the
        // chapter.
        in.Expect(rows.size() <= kMostStagesInChapter, rows.back(), "Chapter_Info", "overfills its chapter");
        // Counting starts from the chapter's own first id, so the chapter must be one unbroken
        // run. Rows 1, 2 and 5 in one chapter fail here, although the chart as a whole may count
        // correctly from 1.
        in.Count(rows, "StageTable_Id", rows.front().Int("StageTable_Id"));
    }
    in.ExpectOfChart(hard.size() == normal.size(), "HardStage", "needs as many rows as Stage");
    // Hard and normal stages are paired by position, not by id. The smaller size keeps the index
    // inside both charts when their lengths differ.
    for (size_t i = 0; i < std::min(hard.size(), normal.size()); ++i) {
        in.Expect(hard[i].Int("Chapter_Info") == normal[i].Int("Chapter_Info"), hard[i], "Chapter_Info",
                  "differs from the normal stage's");
    }
}

void CheckDailyStages(Inspection& in) {
    const Rows stages = in.Chart("DailyStage");
    const Words days = Words::Of({"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"});
    in.Refer(stages, {"Available_Day"}, days);
    in.Refer(stages, {"Chapter_Attribute"}, kWeapons);
    in.Ordered(stages, "Reward_Gold_Min", "Reward_Gold_Max");

    // Starts with the whole week and loses each day that some stage names; what is left at the end
    // is the fault. If the stages name Sun to Fri, the message says that nothing opens on Sat.
    std::set<std::string, std::less<>> closedDays = days.entries;
    int chapterNumber = 0;
    // The order of this list sets the chapter numbers: Sword is 1, Axe 2, Spear 3 and Mace 4.
    // Moving a weapon changes the first id that its stages must have.
    for (const std::string_view weapon : {"Sword", "Axe", "Spear", "Mace"}) {
        const int firstId = DailyStageTable::MakeId(++chapterNumber, 1);
        const Rows chapter = Where(stages, "Chapter_Attribute", {weapon});
        // A weapon without stages gives an empty chapter, which would pass the size limit below,
        // so its presence is asked for separately.
        in.Require("DailyStage", "Chapter_Attribute", {weapon});
        in.ExpectOfChart(chapter.size() <= kMostDailyStagesInChapter, "DailyStage",
                         fmt::format("has too many stages of the {}", weapon));
        in.Count(chapter, "DailyStageTable_Id", firstId);
        in.Refer(chapter, {"Reward_Point_Type"}, Words::Of({weapon}));
        in.Uniform(chapter, {"Available_Day"});
    }
    for (const ChartRow& row : stages) {
        for (const std::string& day : row.TextList("Available_Day")) {
            closedDays.erase(day);
        }
    }
    in.ExpectOfChart(closedDays.empty(), "DailyStage", fmt::format("opens nothing on {}", fmt::join(closedDays, ", ")));
}

void CheckRaid(Inspection& in) {
    const Rows stages = in.Chart("RaidStage");
    in.Refer(stages, {"Reward_Type"}, Coins(in));
    in.Parallel(stages, {"Reward_Type", "Reward_Value"});
    in.Parallel(stages, {"Damage_Type", "Damage_Value", "Damage_Percent"});
    in.Range(stages, {"Enemy_Hp", "Persistent_Count"}, 1);
    for (const ChartRow& row : stages) {
        // The whole text is compared, so the order of the three types is fixed as well. The check
        // of the first percent below depends on that.
        in.Expect(row.Text("Damage_Type") == "Single,All,Persistent", row, "Damage_Type",
                  "must be \"Single,All,Persistent\"");
        in.TotalHundred({row}, {"Damage_Percent"});
        // The first percent belongs to "Single". A row with 0, 60, 40 adds up to a hundred and
        // still fails here.
        in.Expect(row.DoubleList("Damage_Percent").front() > 0, row, "Damage_Percent",
                  "gives the single attack no chance, so the boss may find nothing to do");
    }
}

void CheckPasses(Inspection& in) {
    const Rows steps = in.Chart("StagePass");
    // Each kind is both a value of PurchasePass_Type and the name of a chart, which the loop below
    // opens by that name. A new kind needs a chart of the same name.
    const Names kinds = {"Stage", "RiftStage", "RiftHardStage", "Level"};
    in.Refer(steps, {"PurchasePass_Type"}, Words::Of(kinds));
    in.Require("StagePass", "PurchasePass_Type", kinds);
    in.Range(steps, {"Purchase_Reward"}, 1);
    for (const std::string_view kind : kinds) {
        // The highest Stage_Id allowed is the number of rows in the kind's chart: with 80 rows, 80
        // passes and 81 does not. For the stage kinds this fits because CheckStages has their ids
        // count from 1.
        in.Range(Where(steps, "PurchasePass_Type", {kind}), {"Stage_Id"}, 1,
                 static_cast<double>(in.Chart(kind).size()));
    }
}

void CheckSupportingCharts(Inspection& in) {
    in.Refer(in.Chart("Enemy"), {"Type"}, Words::Of({"Normal", "Mid", "Boss"}));
    in.Refer(in.Chart("Enemy"), {"Force_Attribute"}, kAttributes.OrNone());
    in.Require("Enemy", "EnemyTable_Id", {"999999"}); // The damage test's post.
    in.Count(in.Chart("DemonSoul"), "DemonSoulTable_Id", 0);
    in.Refer(in.Chart("InGameEvent"), {"Event_Stage"}, MembersOf<eStageBattleType>("a kind of stage"));
    in.Refer(in.Chart("InGameEvent"), {"Event_Type"}, MembersOf<eInGameEventType>("a kind of reward"));

    const Rows tiers = in.Chart("FlyMove");
    in.Count(tiers, "FlyMoveTable_Id", 0);
    in.ExpectOfChart(tiers.size() == kFlyMoveTiers, "FlyMove", fmt::format("needs {} rows", kFlyMoveTiers));
    // Starts at 1 because each tier is compared with the one before it. Equal speeds are a fault
    // too.
    for (size_t i = 1; i < tiers.size(); ++i) {
        in.Expect(tiers[i].Int("Move_Speed") > tiers[i - 1].Int("Move_Speed"), tiers[i], "Move_Speed", "does not rise");
    }
}

} // namespace

// RaidStage is not among these; CheckTextKeys adds it on its own. A chart added here comes under
// CheckFields and the text checks together, so it needs the columns of both.
Rows FieldStages(const Inspection& in) {
    return in.Charts({"Stage", "HardStage", "DailyStage", "RiftStage", "RiftHardStage", "WantedStage", "ThiefStage",
                      "PrisonStage", "TripStage"});
}

void CheckStages(Inspection& in) {
    for (const std::string_view chart : {"Stage", "HardStage", "RiftStage", "RiftHardStage", "WantedStage"}) {
        in.Count(in.Chart(chart), "StageTable_Id", 1);
    }
    // These charts name their id columns differently, so they cannot join the loop above.
    in.Count(in.Chart("ThiefStage"), "ThiefTable_Id", 1);
    in.Count(in.Chart("PrisonStage"), "PrisonTable_Id", 1);
    in.Count(in.Chart("TripStage"), "TripTable_Id", 1);
    in.Count(in.Chart("RaidStage"), "RaidStage_Id", 1);
    // The rankings turn the time left into the time taken with these two limits.
    in.Range(in.Chart("RiftStage"), {"Stage_Clear_Limit_Time"}, kRiftSeconds, kRiftSeconds);
    // Both bounds are the same number, so the limit must be exactly 300 here, as it must be
    // exactly 600 for RiftStage.
    in.Range(in.Chart("RiftHardStage"), {"Stage_Clear_Limit_Time"}, kRiftHardSeconds, kRiftHardSeconds);

    CheckFields(in);
    CheckLoot(in);
    CheckRoad(in);
    CheckDailyStages(in);
    CheckRaid(in);
    CheckPasses(in);
    CheckSupportingCharts(in);
}

} // namespace varnok::chartpack

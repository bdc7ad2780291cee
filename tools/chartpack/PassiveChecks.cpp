/*
 * Checks that the passive names written in the charts are ones that count there. CommonPassives
 * builds the set shared by the charts, and CheckPassives hands it to Refer chart by chart, widened
 * where a chart has names of its own. Each widening works on a copy, so a name added for one chart
 * stays unknown in the others. Names with a varying part come from patterns that ForEach fills in.
 */
#include <fmt/format.h>

#include "tools/chartpack/Checks.h"

namespace varnok::chartpack {
namespace {

/// Adds each pattern once for every kind.
Words ForEach(Words words, const Words& kinds, Names patterns) {
    for (const std::string& kind : kinds.entries) {
        for (const std::string_view pattern : patterns) {
            // The patterns arrive as variables, so fmt::runtime is needed to use them as format
            // strings. Three kinds with two patterns give six names: "RiftStage" in
            // "{}_Debuff_HP_Absorption" becomes "RiftStage_Debuff_HP_Absorption".
            words.entries.insert(fmt::format(fmt::runtime(pattern), kind));
        }
    }
    return words;
}

/// The passives that the calculators sum over every source.
Words CommonPassives() {
    Words passives = Words::Of({"Attack_Up_Val",
                                "Attack_Up_AddVal",
                                "Attack_Up_Per",
                                "Attack_Up_Per_Per_Costume_Set",
                                "Attack_Speed_Val",
                                "Defense_Up_Val",
                                "Defense_Up_Per",
                                "Hp_Up_Val",
                                "Hp_Up_Per",
                                "Mp_Up_Val",
                                "Mp_Up_Per",
                                "Move_Speed_Val",
                                "Critical_Chance_Val",
                                "Critical_Damage_Val",
                                "Upgrade_Critical_Chance_Val",
                                "Upgrade_Critical_Damage_Val",
                                "CoolDown_Val",
                                "Enemy_HP_Absorption_Val",
                                "Gold_Up_Val",
                                "Training_Up_Val"});
    // Replaces the label from Of, which would spell out all twenty names in each message. ForEach
    // and Or hand this label on, so it also stands for the longer sets built from this one.
    passives.label = "a passive that counts from this chart";
    passives = ForEach(passives, kWeapons,
                       {"{}_Attack_Up_Val", "{}_Attack_Up_AddVal", "{}_Attack_Up_Per", "{}_Critical_Damage_Val",
                        "{}_Upgrade_Critical_Damage_Val", "{}_Enemy_HP_Absorption_Val", "CoolDown_Down_Val_{}"});
    passives = ForEach(passives, kAttributes, {"Force_{}_CoolDown_Down_Val"});
    return ForEach(passives, Words::Of({"RiftStage", "WantedStage", "RaidStage"}),
                   {"{}_Debuff_HP_Absorption", "{}_Debuff_Critical_Chance"});
}

} // namespace

void CheckPassives(Inspection& in) {
    const Words common = CommonPassives();
    const Words forceTypes = Words::Of({"All", "Normal", "Power", "Speed", "Ultimate"});
    in.Refer(in.Charts({"Mind", "Costume"}), {"Passive_Skill"}, common);
    in.Refer(in.Chart("Costume"), {"Potential_Passive_Skill"}, common);
    in.Refer(in.Chart("Collection"), {"Collection_Passive"}, common);
    in.Refer(in.Chart("VarnokTitle"), {"VarnokTitle_Passive"}, common);
    in.Refer(in.Chart("EquipmentLimit"), {"Limit_Passive_Skill"}, common);
    in.Refer(in.Chart("ForceStat"), {"Passive_Skill"},
             ForEach(common, kAttributes, {"Force_{}_Attack_Up_Val"}).OrNone());
    in.Refer(in.Chart("CostumeSet"), {"Passive_Skill"},
             common.Or({"Attack_Up_Per_Per_Costume", "Critical_Chance_Per_Costume", "Critical_Damage_Per_Costume"}));
    in.Refer(in.Chart("VarnokLegacyStat"), {"Passive_Skill"},
             ForEach(common, forceTypes, {"Add_Force_{}_Sum_Attack_Up_Per"})
                 .Or({"Equipment_Sum_Upgrade_Critical_Damage_Val"}));

    // Set bonuses are written "Force_All_Sum_Attack_Up_Per" where the legacy chart has
    // "Add_Force_All_Sum_Attack_Up_Per"; the two forms are not interchangeable.
    Words setBonuses = ForEach(common, forceTypes, {"Force_{}_Sum_Attack_Up_Per"});
    setBonuses = ForEach(setBonuses, kWeapons, {"Attack_Up_Per_{}"}).Or({"Attack_Up_Per_Per_Critical_Chance"});
    const Names bonusColumns = {"Set_Passive_Parts_2", "Set_Passive_Parts_3", "Set_Passive_Parts_4",
                                "Set_Passive_Parts_5"};
    // This rule and the next split the chart by Set_Group, so each row meets one of them: a group
    // other than "0" may name bonuses, while group "0" must leave its bonus columns at "None" or
    // blank.
    in.Refer(Unless(in.Chart("EquipmentStat"), "Set_Group", {"0"}), bonusColumns, setBonuses.OrNone());
    in.Refer(Where(in.Chart("EquipmentStat"), "Set_Group", {"0"}), bonusColumns, Words::Of({"None"}).OrNone());
}

} // namespace varnok::chartpack

/*
 * Checks that the game's texts are complete in four languages and that the text keys named in
 * other charts exist. CheckTexts first compares the translations with the English text, then goes
 * through the columns that hold text keys, and last asks for keys that are spelled out here
 * instead of being read from a column. Faults from all three steps gather in the same Inspection.
 */
#include <fmt/format.h>

#include "base/Text.h"
#include "tools/chartpack/Checks.h"

namespace varnok::chartpack {
namespace {

/// The numbers of the places in a text: 0 and 1 for "{0} of {1:N0}".
std::set<std::string> Placeholders(std::string_view pattern) {
    // A doubled brace stands for a literal one and must go before the search: "{{0}} {1}" becomes
    // "0}} {1}", which leaves only place 1.
    const std::string text = ReplaceAll(pattern, "{{", "");
    std::set<std::string> places;
    for (size_t at = text.find('{'); at != std::string::npos; at = text.find('{', at + 1)) {
        // The number ends at the first comma, colon or closing brace, so "{1:N0}" and "{1}" both
        // give 1 and a language may format a number its own way. If none of these follows, the
        // rest of the text is taken as the place.
        places.insert(text.substr(at + 1, text.find_first_of(",:}", at) - at - 1));
    }
    // Being a set, it ignores order and repeats: "{1} {0} {0}" matches "{0} {1}".
    return places;
}

void CheckTranslations(Inspection& in) {
    for (const ChartRow& row : in.Charts({"String", "StringEx", kBuiltInMessages})) {
        const std::set<std::string> places = Placeholders(row.LanguageText("EN").value_or(""));
        for (const std::string_view language : {"KO", "EN", "CN", "TW"}) {
            // A chart without the language's column is treated like an empty cell, so both are
            // reported as missing text.
            const std::string text = row.Has(language) ? row.LanguageText(language).value_or("") : "";
            in.Expect(!text.empty(), row, language, "has no text");
            // An empty text was already reported above, so it does not get a second fault for its
            // placeholders.
            in.Expect(text.empty() || Placeholders(text) == places, row, language,
                      "has other placeholders than the English text");
        }
    }
}

void CheckTextKeys(Inspection& in) {
    const Words texts = TextKeys(in);
    const Words optionalTexts = texts.OrNone();
    const auto refer = [&](std::string_view chart, Names columns) { in.Refer(in.Chart(chart), columns, texts); };

    for (const Rows& stages : {FieldStages(in), in.Chart("RaidStage")}) {
        in.Refer(stages, {"Main_Desc", "Sub_Desc"}, texts);
        in.Refer(Where(stages, "Stage_Type", {"Boss"}), {"Boss_Name", "Boss_Desc"}, texts);
        // Other stages may say "None" for the boss, but a key that they do name must still exist.
        in.Refer(Unless(stages, "Stage_Type", {"Boss"}), {"Boss_Name", "Boss_Desc"}, optionalTexts);
    }
    refer("TripStage", {"Entrance_Desc"});
    refer("Enemy", {"Res_Name"});
    refer("FlyMove", {"FlyMove_Title", "FlyMove_Sub", "FlyMove_Ingame_Title"});
    refer("Coin", {"Coin_Name", "Coin_Desc"});
    // Rows whose Passive_Skill is "None" are left out for both columns, so their description is
    // not looked up.
    in.Refer(Unless(in.Chart("ForceStat"), "Passive_Skill", {"None"}), {"Passive_Skill", "Passive_Skill_Desc"}, texts);
    refer("ForceStat", {"Active_Skill_Desc", "Force_Desc"});
    refer("ForceName", {"ForceName_Title"});
    refer("BuffStat", {"Buff_Skill_Desc"});
    refer("BuffName", {"BuffName_Title"});
    refer("Mind", {"MindName_Title", "MindName_Desc"});
    refer("EquipmentName", {"EquipmentName_Title"});
    in.Refer(in.Chart("EquipmentName"), {"Set_Group"}, optionalTexts);
    in.Refer(in.Chart("EquipmentStat"),
             {"Set_Passive_Parts_2", "Set_Passive_Parts_3", "Set_Passive_Parts_4", "Set_Passive_Parts_5"},
             optionalTexts);
    refer("EquipmentLimit", {"Limit_Passive_Skill"});
    refer("Collection", {"Collection_Passive", "Collection_Desc"});
    refer("GachaBox", {"Gacha_Desc"});
    refer("GachaBoxReward", {"GachaBox_Reward_Desc"});
    refer("Shop", {"Product_Name", "Product_Desc"});
    refer("EventShop", {"Product_Name"});
    refer("Costume", {"Costume_Title", "Passive_Skill_Desc", "Potential_Passive_Skill_Desc"});
    in.Refer(in.Chart("Costume"), {"Price_Desc"}, optionalTexts);
    // Narrows the check above: "None" is accepted for other price types, but costumes sold for
    // cash need a real text.
    in.Refer(Where(in.Chart("Costume"), "Price_Type", {"Cash", "First_Cash"}), {"Price_Desc"}, texts);
    refer("CostumeSet", {"CostumeSet_Title", "Passive_Skill"});
    refer("Pet", {"Pet_Name", "Pet_Skill_1_Desc", "Pet_Skill_2_Desc", "Pet_Skill_3_Desc"});
    refer("VarnokTitle", {"VarnokTitle_Desc", "VarnokTitle_Passive"});
    refer("VarnokMission", {"Varnok_Main_Desc", "Varnok_Sub_Desc"});
    refer("VarnokLegacyStat", {"Passive_Skill", "Legacy_Name", "Legacy_Desc"});
    refer("CutScene", {"CutScene_Name", "CutScene_Desc"});
    refer("TimeReward", {"TimeReward_Title", "Coin_Value_Title", "Coin_Value_Desc", "Onetime_Charge_Title",
                         "Onetime_Charge_Desc", "Charge_LimitTime_Title", "Charge_LimitTime_Desc"});
    refer("Mission", {"Mission_Desc"});
    refer("GuideMission", {"Mission_Desc"});
}

} // namespace

void CheckTexts(Inspection& in) {
    CheckTranslations(in);
    CheckTextKeys(in);
    // The last two are the debuffs that CheckLoot accepts in Debuff_Skill_List. A debuff added
    // there needs its key here as well.
    in.Require("String", "String_Key",
               {"Event_Category_Name", "Pet1_Skill3_Script", "Pet2_Skill1_Attack_Up_Script",
                "Pet2_Skill1_Critical_Chance_Up_Script", "Pet2_Skill1_Critical_Damage_Up_Script", "Pet2_Skill2_Script",
                "Pet2_Skill3_Script", "Reduced_Enemy_Hp_Absorption", "Reduced_Critical_Chance"});
    for (int rarity = 1; rarity <= kTopGrade; ++rarity) {
        // The key is put together from the number, from Equipment_Grade_1 up to and including
        // kTopGrade, so raising the top grade asks for more texts.
        in.Require("String", "String_Key", {fmt::format("Equipment_Grade_{}", rarity)});
    }
    for (const ChartRow& row : in.Chart("ForbiddenWord")) {
        in.Expect(!row.Text("Forbidden_Word").empty(), row, "Forbidden_Word", "is empty, so it would match everything");
    }
}

} // namespace varnok::chartpack

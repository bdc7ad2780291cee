/*
 * Checks that the names in the charts have a picture or a sound file behind them. Sprite names are
 * cut out of the keys of one JSON table, and file names come from folder listings; both end up as
 * labelled sets of words that the inspection compares with chart columns. CheckAssets parses the
 * table once, passes it through the general, wardrobe, regional and map checks, and ends with the
 * figures, the sounds and the slots.
 */
#include <fmt/format.h>

#include "base/Files.h"
#include "tools/chartpack/Checks.h"

namespace varnok::chartpack {
namespace {

/// The names in the sprite table that stand between a prefix and a suffix.
Words Sprites(const Json& table, std::string_view prefix, std::string_view suffix = {}) {
    // The label spells out the pattern, for example "drawn as Map/<name>/Far".
    Words names{fmt::format("drawn as {}<name>{}", prefix, suffix)};
    for (const auto& [key, sprite] : table.Members()) {
        if (key.starts_with(prefix) && key.ends_with(suffix)) {
            // Drops both ends of the key: with "Map/" and "/Far", the 12 letters of "Map/Cave/Far"
            // leave the 4 of "Cave".
            names.entries.insert(key.substr(prefix.size(), key.size() - prefix.size() - suffix.size()));
        }
    }
    return names;
}

Words FilesIn(const std::filesystem::path& folder) {
    Words names{"a file in " + folder.filename().string()};
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        // The stem has no extension, so charts name a file without one. Subfolders are not
        // searched, and a missing folder throws.
        names.entries.insert(file.path().stem().string());
    }
    return names;
}

void CheckGeneralSprites(Inspection& in, const Words& sprites) {
    in.Refer(in.Chart("Coin"), {"CoinTable_Title"}, sprites);
    in.Refer(FieldStages(in), {"Stage_Attribute"}, sprites.OrNone());
    in.Refer(in.Charts({"Enemy", "ForceStat"}), {"Force_Attribute"}, sprites.OrNone());
    in.Refer(in.Chart("ForceStat"), {"Weapon_Type"}, sprites);
    in.Refer(in.Chart("BuffName"), {"BuffName_Title"}, sprites);
    in.Refer(in.Charts({"EquipmentName", "GachaBox", "GachaBoxReward", "EventShop"}), {"Res_Name"}, sprites);
    in.Refer(in.Chart("Costume"), {"Price_Type"}, sprites);
    in.Refer(Unless(in.Chart("Costume"), "Costume_Type", {"Default"}), {"Costume_Wear_Weapon"}, sprites);
    in.Refer(in.Chart("Pet"), {"Pet_Name"}, sprites);
    in.Refer(in.Chart("VarnokMission"), {"Varnok_Sub_Desc"}, sprites);
    in.Refer(in.Chart("VarnokLegacyStat"), {"Res_Image", "Res_Color"}, sprites);
    for (const ChartRow& row : in.Chart("Mind")) {
        // The icon's name is joined from two columns, the skill, an underscore and the id, so no
        // single column can be referred to the sprites and the name is built row by row.
        const std::string icon = row.Text("Passive_Skill") + "_" + row.Text("Mind_Id");
        in.Expect(sprites.entries.contains(icon), row, "Mind_Id", "has no icon " + icon);
    }
}

} // namespace

void CheckAssets(Inspection& in, const std::filesystem::path& assets) {
    const Json table = Json::Parse(ReadFile(assets / "art/sprites.json"));
    // An empty prefix keeps each key whole, folders included.
    CheckGeneralSprites(in, Sprites(table, ""));

    const Words wardrobe = Sprites(table, "Costume/");
    in.Refer(in.Chart("Costume"),
             {"Costume_Portrait", "Costume_Set", "Costume_Wear_Head", "Costume_Wear_Body", "Costume_Wear_Left_Hand",
              "Costume_Wear_Right_Hand", "Costume_Wear_Left_Leg", "Costume_Wear_Right_Leg"},
             wardrobe);
    in.Refer(in.Chart("Costume"), {"Costume_Portrait_Sub", "Costume_Wear_Head_Skill"}, wardrobe.OrNone());

    // Each region has its own atlases, so a name must be drawn in all four; one that is absent
    // from zh-TW alone is still reported.
    for (const std::string_view region : {"ko-KR", "en-US", "zh-CN", "zh-TW"}) {
        const auto atlas = [&](std::string_view name) {
            return Sprites(table, fmt::format("{}/Atlases/{}/", region, name));
        };
        in.Refer(in.Chart("CutScene"), {"CutScene_Name"}, atlas("CutScene"));
        in.Refer(in.Chart("CutScene"), {"CutScene_Thumbnail"}, atlas("CutScenePreview"));
        in.Refer(in.Chart("VarnokTitle"), {"VarnokTitle_Name"}, atlas("VarnokTitle+Locale"));
    }
    // A map image is drawn in three layers, and each layer is checked on its own, so a missing
    // "/Near" is reported even if the other two exist.
    for (const std::string_view layer : {"/Far", "/Middle", "/Near"}) {
        in.Refer(FieldStages(in), {"Map_Img"}, Sprites(table, "Map/", layer));
    }
    in.Refer(in.Chart("Enemy"), {"Res_Name"}, FilesIn(assets / "art/figures"));
    in.Refer(in.Chart("Sound"), {"Res_Name"}, FilesIn(assets / "sound"));
    CheckSlots(in, assets);
}

} // namespace varnok::chartpack

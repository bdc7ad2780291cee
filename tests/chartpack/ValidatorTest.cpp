/*
 * Spoils copies of the real charts in memory and checks that the validator reports the right cell
 * with the right words. Simple faults go through ExpectFound, which changes first rows only.
 * Faults between several rows, or between a chart and a screen, build their rows in the test
 * itself. The checks ask only that the expected messages are among those found, since one spoilt
 * cell may cause further faults elsewhere.
 */
#include <gmock/gmock.h>

#include "base/Paths.h"
#include "tools/chartpack/Checks.h"
#include "tools/chartpack/Validator.h"

namespace varnok::chartpack {
namespace {

/// One cell of a real chart's first row, spoilt, and what the validator must say about that cell.
struct Damage {
    std::string chart;
    std::string column;
    Json value;
    // Only a part of the message has to match, so this may stop before details that change with
    // the charts.
    std::string problem;
};

// The faults must come from these same sources, which turn each one into its message with chart,
// row and column.
std::vector<std::string> Describe(const ChartSources& sources, const std::vector<ChartFault>& faults) {
    std::vector<std::string> messages;
    for (const ChartFault& fault : faults) {
        messages.push_back(sources.Describe(fault));
    }
    return messages;
}

/// A product row like the first real one (a gem pack), with some cells changed.
Json ProductRow(const ChartSources& sources, std::initializer_list<std::pair<std::string_view, Json>> cells) {
    // A copy, so the chart keeps its own first row. Cells not named in the call stay as in the
    // real product.
    Json row = sources.charts.At("Shop").Elements().front();
    for (const auto& [column, value] : cells) {
        row.Set(column, value);
    }
    return row;
}

/// Spoils all the cells at once, since a run of the validator reads every chart.
void ExpectFound(const std::vector<Damage>& damages) {
    // Read anew on every call, so no damage carries over from one test to the next.
    ChartSources sources = ChartSources::Read(Paths::Assets());
    for (const Damage& damage : damages) {
        // Damages in one call need different cells: a second value for the same cell would replace
        // the first.
        sources.charts.At(damage.chart).Elements().front().Set(damage.column, damage.value);
    }
    const std::vector<std::string> messages = Describe(sources, Validate(sources));
    for (const Damage& damage : damages) {
        // For the first damage of the first test this gives ": Stage, row 1, column
        // "Reward_Gold_Min": 120.5 is not a 32-bit whole number". The file's path stands before it
        // and is checked only by its beginning.
        const std::string expected =
            fmt::format(": {}, row 1, column \"{}\": {}", damage.chart, damage.column, damage.problem);
        EXPECT_THAT(messages,
                    testing::Contains(testing::AllOf(testing::StartsWith("content/"), testing::HasSubstr(expected))));
    }
}

TEST(Validator, RejectsCellsThatDoNotLoadAsWritten) {
    // The two gold cells fail for different reasons: 120.5 has a fraction, while 3,000,000,000 is
    // whole but above the 32-bit limit of 2,147,483,647.
    ExpectFound({
        {"Stage", "Reward_Gold_Min", 120.5, "120.5 is not a 32-bit whole number"},
        {"Stage", "Reward_Gold_Max", 3'000'000'000, "3000000000 is not a 32-bit whole number"},
        {"Mind", "Mark_Percent", "yes", R"("yes" is not true or false)"},
        {"Event", "EventDrop_End_Date", "soon", R"("soon" is not a date)"},
        {"Level", "Exp", nullptr, "is null"},
    });
}

TEST(Validator, RejectsBrokenReferences) {
    // A list is split at its commas without trimming, so "Gold, Gem" looks for " Gem" with the
    // space and finds nothing. Ids are compared as text, which is why the number 3 is reported in
    // quotes. A reference can also exist and still be wrong, as with the stat whose unlocking
    // leads back to itself.
    ExpectFound({
        {"Stage", "Enemy_Id", "77777", R"("77777" is not in Enemy's EnemyTable_Id)"},
        {"Stage", "Offline_Reward_Type", "Gold, Gem", R"(" Gem" is not in Coin's CoinTable_Title)"},
        {"DropBox", "DropBox_Id", 3, R"("3" is not in EquipmentStat's EquipmentDrop_Id)"},
        {"Mission", "Mission_Desc", "Lost", R"("Lost" is not in String's String_Key)"},
        {"GachaBox", "Gacha_Table", "Lost", R"("Lost" is not one of the server's draw tables)"},
        {"VarnokTitle", "VarnokTitle_Passive", "Luck", R"("Luck" is not a passive that counts from this chart)"},
        {"Mind", "Unlock_Mind_Id", 100, "leads back to this stat"},
        {"VarnokMission", "Mission_Object_Id", 999, "can never be passed"},
    });
}

TEST(Validator, RejectsBrokenShapesAndTranslations) {
    // Lists are checked as a whole: "9,9" fails because equal distances do not rise, "50,20,20"
    // because it adds up to 90, and "50,50" because it has two bands instead of five.
    ExpectFound({
        {"Level", "LevelTable_Id", 0, "is 0 where 1 comes next"},
        {"HardStage", "Enemy_Hp", "", "has 0 entries, but Enemy_Id has"},
        {"RiftStage", "Stage_Distance", "9,9", "does not rise from enemy to enemy"},
        {"RaidStage", "Damage_Percent", "50,20,20", "the chances add up to 90, not 100"},
        {"Costume", "Potential_Passive_Skill_Min_Value_Percent", "50,50", "needs 5 bands"},
        {"String", "TW", "", "has no text"},
        {"String", "KO", "{7}", "has other placeholders than the English text"},
    });
}

TEST(Validator, RejectsProductsThatTheShopWouldGrantWrongly) {
    ChartSources sources = ChartSources::Read(Paths::Assets());
    // Gathered apart from the chart, because ProductRow copies the real first row on each call and
    // needs it unspoilt until the last row is made.
    Json shop;
    // The order matters, since the messages below name rows by their place in this list.
    // Neighbouring rows with the same StorePurchaseCode are parts of one product: 1 and 2, 3 and
    // 4, 9 and 10, 11 and 12. Several faults show only in such a pair, such as the price that the
    // second row would charge again.
    for (const auto cells : std::initializer_list<std::initializer_list<std::pair<std::string_view, Json>>>{
             {{"StorePurchaseCode", "GoldShop_9"}, {"Price_Type", "Gem"}, {"Price_Value", 100}},
             {{"StorePurchaseCode", "GoldShop_9"}, {"Price_Type", "Gem"}, {"Price_Value", 100}},
             {{"StorePurchaseCode", "staterpack_5500"}},
             {{"StorePurchaseCode", "staterpack_5500"},
              {"Product_Category", "Gacha"},
              {"Product_Type", "Legend"},
              {"Product_Value", 1},
              {"Daily_Product_Type", "Gem"}},
             {{"StorePurchaseCode", "RiftShop_100000"}, {"Price_Type", "RiftPoint"}},
             {{"StorePurchaseCode", "AdsGem_1"}, {"Price_Type", "Reward_Ads"}, {"Product_Bonus", 10}},
             {{"StorePurchaseCode", "goldpack_event_3300"}, {"Product_Value", 301}, {"Product_Popup_Type", "Wide"}},
             {{"StorePurchaseCode", "coin_blessing_11000"}, {"Product_Category", "Gacha"}, {"Product_Type", "Legend"}},
             {{"StorePurchaseCode", "midpack_33000"}, {"Product_Category", "Gacha"}, {"Product_Type", "Legend"}},
             {{"StorePurchaseCode", "midpack_33000"},
              {"Product_Category", "Selected_Gacha"},
              {"Product_Type", "Legend"}},
             {{"StorePurchaseCode", "RiftShop_200000"}, {"Price_Type", "RiftPoint"}, {"Product_Category", "Gacha"}},
             {{"StorePurchaseCode", "RiftShop_200000"}, {"Price_Type", "RiftPoint"}, {"Product_Category", "Gacha"}},
         }) {
        shop.Add(ProductRow(sources, cells));
    }
    sources.charts.At("Shop") = shop;

    // Each matcher needs a message of its own, so the four for row 7 stand for four separate
    // faults in that row. Further messages are allowed.
    EXPECT_THAT(Describe(sources, Validate(sources)),
                testing::IsSupersetOf({
                    testing::HasSubstr(R"(Shop, row 2, column "Price_Value": is charged on top of the first row's)"),
                    testing::HasSubstr(R"(Shop, row 3, column "Product_Category": must be the draw or select box)"),
                    testing::HasSubstr(R"(Shop, row 4, column "Daily_Product_Type": pays daily a second time)"),
                    testing::HasSubstr(R"(Shop, row 5, column "Product_Category": must be a draw or a select box)"),
                    testing::HasSubstr(R"(Shop, row 6, column "Product_Category": must be one coin row without)"),
                    testing::HasSubstr(R"(Shop, row 7, column "StorePurchaseCode": is not in the product catalogue)"),
                    testing::HasSubstr(R"(Shop, row 7, column "StorePurchaseCode": has an "event" part but is no)"),
                    testing::HasSubstr(R"(Shop, row 7, column "Product_Value": must be even, since it is halved)"),
                    testing::HasSubstr(R"(Shop, row 7, column "Product_Popup_Type": "Wide" is not one of Package)"),
                    testing::HasSubstr(R"(Shop, row 8, column "StorePurchaseCode": adds equipment without looking)"),
                    testing::HasSubstr(R"(Shop, row 9, column "Product_Category": holds both draws and select)"),
                    testing::HasSubstr(R"(Shop, row 12, column "Product_Category": is never drawn: a point price)"),
                }));
}

TEST(Validator, RejectsRowsThatOverflowTheSlotsOfTheirScreen) {
    ChartSources sources = ChartSources::Read(Paths::Assets());
    // Grades up to 7 need seven slots, one more than the six of the preview.
    sources.charts.At("Stage").Elements().front().Set("DropBox_Grade_Max", 7);
    Json& events = sources.charts.At("Event");
    for (const std::string_view key : {"Event_SilverCrane", "Event_JadeTurtle"}) {
        // The key is set on a copy of the first event, which itself stays as it is. Two copies
        // make at least three events for two slots.
        events.Add(Json(events.Elements().front()).Set("Event_Key", key));
    }

    // Runs the check against the screens alone instead of the whole validator. It collects its
    // faults in the inspection, which is made after the charts are spoilt.
    Inspection inspection(sources);
    CheckAssets(inspection, Paths::Assets());
    EXPECT_THAT(Describe(sources, inspection.faults),
                testing::IsSupersetOf({
                    testing::HasSubstr(R"(Stage, row 1, column "DropBox_Grade_Max": needs 7 of the slots )"
                                       R"(rewardItemGrade0 and on of StagePreview, which has 6)"),
                    testing::HasSubstr(R"(Event, row 3, column "Event_Key": needs 3 of the slots eventPoint0 and on )"
                                       R"(of GameBasicCoins, which has 2)"),
                }));
}

} // namespace
} // namespace varnok::chartpack

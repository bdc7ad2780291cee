#include <gmock/gmock.h>

#include "base/Paths.h"
#include "tools/chartpack/Validator.h"

namespace varnok::chartpack {
namespace {

/// One cell of a real chart's first row, spoilt, and what the validator must say about that cell.
struct Damage {
    std::string chart;
    std::string column;
    Json value;
    std::string problem;
};

/// Spoils all the cells at once, since a run of the validator reads every chart.
void ExpectFound(const std::vector<Damage>& damages) {
    ChartSources sources = ChartSources::Read(Paths::Assets());
    for (const Damage& damage : damages) {
        sources.charts.At(damage.chart).Elements().front().Set(damage.column, damage.value);
    }
    std::vector<std::string> messages;
    for (const ChartFault& fault : Validate(sources)) {
        messages.push_back(sources.Describe(fault));
    }
    for (const Damage& damage : damages) {
        const std::string expected =
            fmt::format(": {}, row 1, column \"{}\": {}", damage.chart, damage.column, damage.problem);
        EXPECT_THAT(messages,
                    testing::Contains(testing::AllOf(testing::StartsWith("content/"), testing::HasSubstr(expected))));
    }
}

TEST(Validator, RejectsCellsThatDoNotLoadAsWritten) {
    ExpectFound({
        {"Stage", "Reward_Gold_Min", 120.5, "120.5 is not a 32-bit whole number"},
        {"Stage", "Reward_Gold_Max", 3'000'000'000, "3000000000 is not a 32-bit whole number"},
        {"Mind", "Mark_Percent", "yes", R"("yes" is not true or false)"},
        {"Event", "EventDrop_End_Date", "soon", R"("soon" is not a date)"},
        {"Level", "Exp", nullptr, "is null"},
    });
}

TEST(Validator, RejectsBrokenReferences) {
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

} // namespace
} // namespace varnok::chartpack

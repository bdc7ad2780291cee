/*
 * Checks how the loaders turn chart rows into the static tables of CDataManager: what they refuse,
 * and how they sort, group and sum. Load lays the given cells over the first row of the real
 * chart, so columns that a test leaves out hold shipped values. Where the exact set of columns
 * matters, rows go straight to SetJsonData instead.
 */
#include "tests/data/DataTest.h"

namespace varnok {
namespace {

using testing::ElementsAre;
using Loaders = DataTest;

// Picks one field out of each row through a member pointer. The order of the rows is kept, so a
// comparison with ElementsAre checks their sorting as well.
template <typename Row, typename Field>
std::vector<Field> Column(const std::vector<Row>& rows, Field Row::*field) {
    std::vector<Field> values;
    for (const Row& row : rows) {
        values.push_back(row.*field);
    }
    return values;
}

TEST_F(Loaders, ADamagedChartFailsNamingItsRowAndColumn) {
    // An empty change gives an untouched copy of the real first row, so the column removed next is
    // its only fault.
    Json withoutCutScene = RowsOf("Stage", "[{}]");
    withoutCutScene.Elements().front().Remove("CutScene_Name");
    // Rows are counted from 1 in the messages. A repeated key is blamed on the later row, as with
    // the second 7 in Enemy.
    const std::vector<std::tuple<std::string, Json, std::string>> cases{
        {"Stage", withoutCutScene, R"(Stage, row 1, column "CutScene_Name": is missing)"},
        {"Level", RowsOf("Level", R"([{}, {"LevelTable_Id": 2, "Exp": null}])"),
         R"(Level, row 2, column "Exp": is null)"},
        {"Enemy", RowsOf("Enemy", R"([{"EnemyTable_Id": 7}, {"EnemyTable_Id": 7}])"),
         R"(Enemy, row 2, column "EnemyTable_Id": repeats the key 7)"},
        {"HardStage", RowsOf("HardStage", R"([{"Enemy_Id": "1,x"}])"),
         R"(HardStage, row 1, column "Enemy_Id": "1,x" is not a list of 32-bit whole numbers)"},
        {"RaidStage", RowsOf("RaidStage", R"([{"Damage_Value": "5"}])"),
         R"(RaidStage, row 1, column "Damage_Value": has fewer entries than Damage_Type)"},
        {"StringEx", Json::Parse(R"([{"Idx": 1, "KO": "a", "EN": "a"}])"),
         R"(StringEx, row 1, column "CN": is missing)"},
        {"Pet", Json::Parse("[3]"), R"(Pet, row 1, column "PetTable_Id": is missing)"},
        {"Coin", Json::Object(), "Coin: is not an array of rows"},
    };
    std::string message;
    // The handler is called before SetJsonData returns, so each message can be compared right
    // after its load.
    data.tableHandler().actLoadFailed = [&](const ChartFault& fault) { message = fault.Describe(); };
    for (const auto& [chart, rows, expected] : cases) {
        EXPECT_FALSE(data.tableHandler().SetJsonData(chart, rows));
        EXPECT_EQ(message, expected);
    }
    // A chart counts as loaded only when all its rows pass. Level got as far as its first row,
    // which is why key 1 is found below although the chart was refused.
    EXPECT_EQ(data.loadedTableCount(), 0);
    EXPECT_THAT(CDataManager::dicLevelTable.Keys(), ElementsAre(1)) << "the rows before a fault stay";
}

TEST_F(Loaders, TheFirstConstantOfANameHoldsAndWrapsTo32Bits) {
    // 4294967301 is 2^32 + 5, so it wraps to 5. The second A is passed over without a fault,
    // unlike a repeated Enemy key, and 1.5 is no whole number and reads as 0.
    Load(
        "Const",
        R"([{"Const_Name": "A", "Value": 4294967301}, {"Const_Name": "A", "Value": 7}, {"Const_Name": "B", "Value": 1.5}])");
    EXPECT_EQ(CDataManager::GetConst("A"), 5);
    EXPECT_EQ(CDataManager::GetConst("B"), 0);
}

TEST_F(Loaders, CoinsStandInDisplayOrderWithTiesInChartOrder) {
    // z and a share index 1 and keep their chart order; sorting the ties by title would put a
    // first.
    Load("Coin", R"([{"CoinTable_Title": "c", "Sort_Index": 3}, {"CoinTable_Title": "z", "Sort_Index": 1},
                     {"CoinTable_Title": "a", "Sort_Index": 1}])");
    EXPECT_THAT(CDataManager::dicCoinsTable.Keys(), ElementsAre("z", "a", "c"));
}

TEST_F(Loaders, DropBoxesKeepRunningTotalsAndSkipRowsWithoutAChance) {
    // The rows of a box need not be neighbours: box 1 takes 30 from the first and 20 from the
    // last, which gives the running totals 30 and 50. Box 3 has only a zero chance and is left out
    // of the id list.
    Load("DropBox", R"([{"Drop_Id": 1, "Drop_Percent": 30}, {"Drop_Id": 3, "Drop_Percent": 0},
                        {"Drop_Id": 2, "Drop_Percent": 50}, {"Drop_Id": 1, "Drop_Percent": 20}])");
    EXPECT_THAT(Column(CDataManager::dicDropBoxTable.At(1), &DropBoxTable::getDropPercent), ElementsAre(30, 50));
    EXPECT_THAT(CDataManager::liDropBoxIdTable, ElementsAre(1, 2));
    EXPECT_EQ(CDataManager::dicDropBoxAllRate.At(1), 50);
}

TEST_F(Loaders, PotentialsAreSortedByWeightAndTheirBandsSummedFromTheTop) {
    // The weights 50, 20 and 30 are sorted to 20, 30, 50 and then summed to 20, 50, 100. The row
    // with weight 20 therefore comes first, and it is the one whose bands are checked below.
    Load("EquipmentLimit", R"([
        {"Limit_Group_Id": 1, "Limit_Passive_Skill_Percent": 50},
        {"Limit_Group_Id": 1, "Limit_Passive_Skill_Percent": 20, "Limit_Passive_Skill_Value_Percent": "[10,20,30,25,15]",
         "Limit_Passive_Skill_Min_Value": 1, "Limit_Passive_Skill_Max_Value": 2},
        {"Limit_Group_Id": 1, "Limit_Passive_Skill_Percent": 30}])");
    const auto& group = CDataManager::dicEquipmentLimitTable.At(1);
    EXPECT_THAT(Column(group, &EquipmentLimitTable::limitPassiveSkillPercent), ElementsAre(20, 50, 100));
    // Summed from the last band to the first: 15, 15 + 25 = 40, then 70, 90 and 100.
    EXPECT_THAT(group[0].listPassiveSkillValuePercents, ElementsAre(100, 90, 70, 40, 15));
    // The range from 1 to 2 divided among five bands.
    EXPECT_FLOAT_EQ(group[0].passiveSkillValueGap, 0.2f);
}

TEST_F(Loaders, RaidAttacksStandByRisingChanceWithRunningTotals) {
    // The attack types come from the real first row. By rising chance the shares are 20, 30 and
    // 50, so Persistent, the second, stands at 20 + 30 = 50, while the plain list keeps the order
    // of the chart.
    Load("RaidStage", R"([{"Damage_Percent": "50,20,30"}])");
    const RaidStageTable& stage = CDataManager::dicRaidStageTable.At(1);
    EXPECT_THAT(stage.dicDamagePercents.Keys(), ElementsAre("All", "Persistent", "Single"));
    EXPECT_EQ(stage.dicDamagePercents.At("Persistent").damagePercent, 50);
    EXPECT_THAT(stage.liDamagePercents, ElementsAre(50, 20, 30));
}

TEST_F(Loaders, ACostumeSetTakesItsMembersFromItsFirstRowAndAStepFromEach) {
    // Set 5 is spread over the first and third rows with another set between them. "not read" is
    // no list of numbers, so the load would fail if the members were parsed again from the later
    // row.
    Load("CostumeSet",
         R"([{"CostumeSetTable_Id": 5, "Costume_Id": "1,2", "Passive_Skill_Step": 3}, {"CostumeSetTable_Id": 7},
                           {"CostumeSetTable_Id": 5, "Costume_Id": "not read", "Passive_Skill_Step": 4}])");
    const CostumeSetTable& set = CDataManager::dicCostumeSetTable.At(5);
    EXPECT_THAT(set.liCostumeIds, ElementsAre(1, 2));
    EXPECT_THAT(Column(set.liCostumeSetPassiveSkills, &CostumeSet_PassiveSkills::passiveSkillStep), ElementsAre(3, 4));
}

TEST_F(Loaders, AWholeWordFallsInOneBucketWhateverItsLetterCase) {
    // These rows carry only the columns shown. Without a Check_Type the second word lands in the
    // like table, and without a type the third counts as a nickname word.
    ASSERT_TRUE(data.tableHandler().SetJsonData("ForbiddenWord", Json::Parse(R"([
        {"ForbiddenWordTable_Id": 1, "Forbidden_Word": "Bad", "Fobidden_Type": "chat", "Check_Type": "match"},
        {"ForbiddenWordTable_Id": 2, "Forbidden_Word": "worse", "Fobidden_Type": "Chat"},
        {"ForbiddenWordTable_Id": 3, "Forbidden_Word": "admin"}])")));
    EXPECT_THAT(CDataManager::dicForbiddenChatMatchTable.Keys(), ElementsAre(0x0062'0064));
    // The index packs the first and last UTF-16 units of the lower-case word, here b (0x62) and d
    // (0x64), so different words can share one bucket.
    EXPECT_EQ(ForbiddenWordTable::GetIndex("baD"), 0x0062'0064);
    // One emoji is two UTF-16 units, which fill both halves. The value exceeds the largest int,
    // hence the cast to a negative one.
    EXPECT_EQ(ForbiddenWordTable::GetIndex("😀"), static_cast<int>(0xD83D'DE00));
    EXPECT_THAT(CDataManager::dicForbiddenChatLikeTable.Keys(), ElementsAre(2));
    EXPECT_THAT(CDataManager::dicForbiddenNicknameTable.Keys(), ElementsAre(3));
}

class LegacyRates : public DataTest {
protected:
    void LoadLegacies() {
        Load("VarnokLegacyStat", R"([
            {"VarnokLegacyTable_Id": 1, "Legacy_Type": "Legacy_Gold", "Legacy_Percent": 50, "Legacy_Max_Level": 9},
            {"VarnokLegacyTable_Id": 2, "Legacy_Type": "Legacy_Gold", "Legacy_Percent": 30, "Legacy_Max_Level": 9},
            {"VarnokLegacyTable_Id": 3, "Legacy_Type": "Legacy_Gold", "Legacy_Percent": 20, "Legacy_Max_Level": 9},
            {"VarnokLegacyTable_Id": 4, "Legacy_Type": "Legacy_Gem", "Legacy_Percent": 10, "Legacy_Max_Level": 9}])");
    }

    // Reads the static table, so it gives the current state after a load, an update or a reset.
    static std::vector<int> GoldRates() {
        return Column(CDataManager::dicVarnokLegacyRateTable.At("Legacy_Gold"),
                      &VarnokLegacyRate::varnokLegacyResultRate);
    }
};

TEST_F(LegacyRates, EveryListThatLosesALegacyIsSummedAgain) {
    LoadLegacies();
    // With all levels at 0 no legacy is at its maximum of 9, so the three gold rates are sorted
    // and summed: 20, 50, 100.
    TableHandler::UpdateVarnokLegacyRate("All", [](int) { return 0; });
    EXPECT_THAT(GoldRates(), ElementsAre(20, 50, 100));

    // Legacy 2 is now at its maximum and drops out. Gold is summed again although only the gem
    // type is named, and from the single rates, not the earlier totals: 20, then 20 + 50 = 70.
    TableHandler::UpdateVarnokLegacyRate("Legacy_Gem", [](int id) { return id == 2 ? 9 : 8; });
    EXPECT_THAT(GoldRates(), ElementsAre(20, 70));
}

TEST_F(LegacyRates, OutliveAResetButAreNotDoubledByTheNextLoad) {
    LoadLegacies();
    // The reset sets the count of loaded charts to zero but leaves the rates standing. The next
    // load must replace them; appending would give six entries.
    data.tableHandler().ResetTable(true);
    EXPECT_EQ(data.loadedTableCount(), 0);
    EXPECT_THAT(GoldRates(), ElementsAre(50, 30, 20));
    LoadLegacies();
    EXPECT_THAT(GoldRates(), ElementsAre(50, 30, 20));
}

} // namespace
} // namespace varnok

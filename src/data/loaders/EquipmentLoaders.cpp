/*
 * Loads equipment stats, names, potentials, level costs and collections into the static registries
 * of CDataManager. Two constant tables map piece counts and grades to column names, and
 * ReadBonuses walks them to fill the maps that ReadStats leaves alone. Enchantment and grade-up
 * charts share one template, LoadItemLevels, which groups rows by grade and then by minimum grade.
 * Potentials need a second pass after all rows are read, since their percents become running
 * totals within each group.
 */
#include <algorithm>
#include <array>

#include "data/CDataManager.h"
#include "data/loaders/Loaders.h"
#include "data/loaders/ValueBands.h"

namespace varnok::loaders {
namespace {

/// The columns of the bonus for wearing some number of pieces of a set.
struct SetBonusColumns {
    int pieces;
    // Views of string literals, which live as long as the program; a name built at run time would
    // dangle here.
    std::string_view passive, intId, value, limitCount, limitValues;
};

// The names are spelled out because they follow no single pattern: the value column ends in _Value
// for 2 pieces but in _Val for 3, 4 and 5. A new entry also needs the array size raised, or the
// table does not compile.
constexpr std::array<SetBonusColumns, 4> kSetBonusColumns{{
    {2, "Set_Passive_Parts_2", "Set_Passive_Parts_2_Id", "Set_Passive_Parts_2_Value", "Set_Passive_Parts_2_Limit_Count",
     "Set_Passive_Parts_2_Limit_Value"},
    {3, "Set_Passive_Parts_3", "Set_Passive_Parts_3_Id", "Set_Passive_Parts_3_Val", "Set_Passive_Parts_3_Limit_Count",
     "Set_Passive_Parts_3_Limit_Value"},
    {4, "Set_Passive_Parts_4", "Set_Passive_Parts_4_Id", "Set_Passive_Parts_4_Val", "Set_Passive_Parts_4_Limit_Count",
     "Set_Passive_Parts_4_Limit_Value"},
    {5, "Set_Passive_Parts_5", "Set_Passive_Parts_5_Id", "Set_Passive_Parts_5_Val", "Set_Passive_Parts_5_Limit_Count",
     "Set_Passive_Parts_5_Limit_Value"},
}};

/// The columns of the potential that opens at some grade.
struct PotentialColumns {
    int grade;
    std::string_view group, price, lockedPrice;
};

// The column names number the slots 1, 2 and 3, while the entries are keyed by grades 7, 9 and 11,
// so slot 2 is found under 9.
constexpr std::array<PotentialColumns, 3> kPotentialColumns{{
    {7, "Limit_Release_Passive_Group_Id_1", "Limit_Release_Passive_1_Reprice_Value",
     "Limit_Release_Passive_1_Selected_Reprice_Value"},
    {9, "Limit_Release_Passive_Group_Id_2", "Limit_Release_Passive_2_Reprice_Value",
     "Limit_Release_Passive_2_Selected_Reprice_Value"},
    {11, "Limit_Release_Passive_Group_Id_3", "Limit_Release_Passive_3_Reprice_Value",
     "Limit_Release_Passive_3_Selected_Reprice_Value"},
}};

// Leaves the set bonus and potential maps unfilled; an item is complete only after ReadBonuses has
// run on it.
EquipmentStatTable ReadStats(const ChartRow& row) {
    return {
        .equipment_TableId = row.Int("EquipmentStatTable_Id"),
        .equipment_Id = row.Int("Equipment_Id"),
        .equipmentDrop_Id = row.Int("EquipmentDrop_Id"),
        .equipment_MainType = row.Text("Main_Type"),
        .equipment_SubType = row.Text("Sub_Type"),
        .grade = row.Int("Grade"),
        .minGrade = row.Int("Min_Grade"),
        .attack = row.Int("Attack"),
        .attackMultyRate = row.Float("Attack_Rate"),
        .defense = row.Int("Defense"),
        .defenseMultyRate = row.Float("Defense_Rate"),
        .mp = row.Int("Mp"),
        .mpMultyRate = row.Float("Mp_Rate"),
        .hp = row.Int("Hp"),
        .hpMultyRate = row.Float("Hp_Rate"),
        .attackSpeed = row.Float("Attack_Speed"),
        .moveSpeed = row.Float("Move_Speed"),
        .criticalProbability = row.Float("Critical_Probability"),
        .criticalDamage = row.Float("Critical_Damage"),
        .upgradeCriticalProbability = row.Float("Upgrade_Critical_Probability"),
        .upgradeCriticalDamage = row.Float("Upgrade_Critical_Damage"),
        .setGroupId = row.Int("Set_Group"),
        .setCount = row.Int("Set_Count"),
        .itemBook_SortingIndex = row.Int("Sort_Index"),
        .itemBookRewardValue = row.Int("Collection_Reward"),
        .sellPrice = row.Int("Sell_Price"),
        .isPossibeLimitUp = row.Flag("Limit_Release"),
    };
}

void ReadBonuses(const ChartRow& row, EquipmentStatTable& item) {
    for (const SetBonusColumns& bonus : kSetBonusColumns) {
        // Keys 2 to 5 are written for each item, whatever its columns hold, so finding a key does
        // not show that the item has that bonus. The braces follow the member order: passive, id,
        // value.
        item.dicSetPassiveParts[bonus.pieces] = {row.Text(bonus.passive), row.Int(bonus.intId), row.Float(bonus.value)};
        item.dicSetPassivePartsLimitCounts[bonus.pieces] = row.Int(bonus.limitCount);
        item.dicSetPassivePartsLimitValues[bonus.pieces] = row.FloatList(bonus.limitValues);
    }
    for (const PotentialColumns& slot : kPotentialColumns) {
        // Likewise grades 7, 9 and 11 each get an entry even when the item's own grade is lower.
        item.dicLimitUpParts[slot.grade] = {row.Int(slot.group), row.Int(slot.price), row.Int(slot.lockedPrice)};
    }
}

// Table is deduced from the registry and must be brace-constructible from an ItemLevelTable and an
// int. A row with Grade 5 and Min_Grade 3 is appended to registry[5][3]; a list stands in chart
// order, so a level is not an index into it.
template <typename Table>
void LoadItemLevels(const ChartReader& chart, OrderedMap<int, OrderedMap<int, std::vector<Table>>>& registry,
                    std::string_view idColumn) {
    for (const ChartRow& row : chart) {
        // The id is asked of the row but not stored, as the two grades form the key.
        row.Require(idColumn);
        const ItemLevelTable level{
            .grade = row.Int("Grade"),
            .minGrade = row.Int("Min_Grade"),
            .maxLevel = row.Int("Max_Level"),
            .levelExp = row.Int("Exp"),
            .materialExp = row.Int("Material_Exp"),
            .priceType = row.Text("Price_Type"),
            .priceValue = row.Int("Price_Value"),
            .consumeTraningPoint = row.Int("Training_Point"),
        };
        Table table{level, row.Int("Level")};
        registry[level.grade][level.minGrade].push_back(std::move(table));
    }
}

} // namespace

// Files each item twice: under its drop id, and in the list of its Equipment_Id, which can hold
// several rows.
void SetEquipmentStatTable(const ChartReader& chart) {
    for (const ChartRow& row : chart) {
        EquipmentStatTable item = ReadStats(row);
        ReadBonuses(row, item);
        row.Register(CDataManager::dicDropBoxToEquipmentTable, "EquipmentDrop_Id", item);
        // The move must stay last, since Register above still needs the item. std::move is only a
        // cast, so equipment_Id is read for the lookup before push_back takes the contents.
        CDataManager::dicEquipmentStatTable[item.equipment_Id].push_back(std::move(item));
    }
}

void SetEquipmentNameTable(const ChartReader& chart) {
    for (const ChartRow& row : chart) {
        const EquimentNameTable name{
            .equipmentName_TableId = row.Int("EquipmentName_Id"),
            .equipmentName_TitleId = row.Text("EquipmentName_Title"),
            .equipmnet_SetTitleId = row.Text("Set_Group"),
            .resourceName = row.Text("Res_Name"),
        };
        row.Register(CDataManager::dicEquipmentNameTable, "EquipmentName_Id", name);
    }
}

void SetEquipmentLimitTable(const ChartReader& chart) {
    for (const ChartRow& row : chart) {
        EquipmentLimitTable potential{
            .limitGroupId = row.Int("Limit_Group_Id"),
            .limitPassiveSkillId = row.Text("Limit_Passive_Skill"),
            .limitPassiveSkill_MinValue = row.Int("Limit_Passive_Skill_Min_Value"),
            .limitPassiveSkill_MaxValue = row.Int("Limit_Passive_Skill_Max_Value"),
            .limitPassiveSkillPercent = row.Int("Limit_Passive_Skill_Percent"),
            .limitPassiveSkillDataRound = row.Int("Limit_Passive_Skill_Data_Round"),
            .listPassiveSkillValuePercents = SuffixSums(row.IntList("Limit_Passive_Skill_Value_Percent")),
            .isMarkPercent = row.Flag("Mark_Percent"),
        };
        potential.passiveSkillValueGap =
            BandWidth(potential.limitPassiveSkill_MinValue, potential.limitPassiveSkill_MaxValue);
        CDataManager::dicEquipmentLimitTable[potential.limitGroupId].push_back(potential);
    }

    // Runs once all rows are in, because a group's order is not known sooner. Percents 50, 20 and
    // 30 sort to 20, 30, 50 and then become 20, 50, 100, so from here on the field holds a running
    // total and the last entry has the group's sum.
    for (auto& [groupId, group] : CDataManager::dicEquipmentLimitTable) {
        // A stable sort keeps rows of equal percent in chart order, so the same chart gives the
        // same totals to the same entries.
        std::ranges::stable_sort(group, {}, &EquipmentLimitTable::limitPassiveSkillPercent);
        for (size_t i = 1; i < group.size(); ++i) {
            group[i].limitPassiveSkillPercent += group[i - 1].limitPassiveSkillPercent;
        }
    }
}

void SetEnchantmentTable(const ChartReader& chart) {
    LoadItemLevels(chart, CDataManager::dicEnchantmentTable, "EnchantmentTable_Id");
}

void SetGradeUpTable(const ChartReader& chart) {
    LoadItemLevels(chart, CDataManager::dicGradeUpTable, "UpgradeTable_Id");
}

void SetUpgradeStepTable(const ChartReader& chart) {
    for (const ChartRow& row : chart) {
        row.Require("UpgradeStepTable_Id");
        const GradeUpFinalCostTable cost{
            .grade = row.Int("Grade"),
            .priceType = row.Text("Price_Type"),
            .priceValue = row.Long("Price_Value"),
            .trainingPoint = row.Long("Training_Point"),
        };
        // The step id is required above but not stored; the cost is keyed by grade. Its amounts
        // are read as Long, unlike the int price and training points of a single level.
        row.Register(CDataManager::dicGradeUpFinalCostTable, "Grade", cost);
    }
}

void SetCollectionTable(const ChartReader& chart) {
    for (const ChartRow& row : chart) {
        const CollectionTable collection{
            .collectionGroupId = row.Int("Collection_Group"),
            .collectionGrade = row.Int("Collection_Grade"),
            .liEquipmentIds = row.IntList("Equipment_Id"),
            .liEquipmentGrades = row.IntList("Equipment_Grade"),
            .liEquipmentLevels = row.IntList("Equipment_Level"),
            .weaponType = row.Text("Weapon_Type"),
            .gradeCategory = row.Int("Grade_Category"),
            .collectionNeedCount = row.Int("Collection_Count"),
            .collectionPassiveId = row.Text("Collection_Passive"),
            .collectionPassiveValue = row.Float("Collection_Passive_Value"),
            .sortingIndex = row.Int("Sort_Index"),
            .isEquipmentLimit = row.Flag("Equipment_Limit"),
            .collectionDesc = row.Text("Collection_Desc"),
        };
        row.Register(CDataManager::dicCollectionTable, "Collection_Group", collection);
    }
}

} // namespace varnok::loaders

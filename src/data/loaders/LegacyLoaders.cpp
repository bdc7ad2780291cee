/*
 * Loads legacy types and legacy stats into the static registries of CDataManager. The stat loader
 * fills two of them from one row: the record under its id, and a pair of id and percent in the
 * list of its type. The two are kept in step by an emptiness test before the loop and by the order
 * of the writes inside it.
 */
#include "data/CDataManager.h"
#include "data/loaders/Loaders.h"

namespace varnok::loaders {

void SetVarnokLegacyTypeTable(const ChartReader& chart) {
    for (const ChartRow& row : chart) {
        const VarnokLegacyTypeTable type{
            .legacyTypeId = row.Text("Legacy_Type"),
            .gachaPayType = row.Text("Gacha_Pay_Type"),
            .priceType = row.Text("Price_Type"),
            .priceValue = row.Int("Price_Value"),
            .gachaCountA = row.Float("Gacha_Count_A"),
            .gachaCountB = row.Float("Gacha_Count_B"),
            .gachaCountC = row.Float("Gacha_Count_C"),
            .gachaCountC_1 = row.Float("Gacha_Count_C_1"),
        };
        row.Register(CDataManager::dicVarnokLegacyTypeTable, "Legacy_Type", type);
    }
}

void SetVarnokLegacyStatTable(const ChartReader& chart) {
    // The rate lists outlive a reset of the charts; without this, loading again would list every legacy twice.
    if (CDataManager::dicVarnokLegacyStatTable.empty()) {
        // When the stat registry already holds rows, the lists are kept, so a further chart adds
        // to them.
        CDataManager::dicVarnokLegacyRateTable.Clear();
    }
    for (const ChartRow& row : chart) {
        const VarnokLegacyStatTable legacy{
            .legacyId = row.Int("VarnokLegacyTable_Id"),
            .legacyTypeId = row.Text("Legacy_Type"),
            .legacyMingrade = row.Int("Legacy_Min_Grade"),
            .legacyPercent = row.Int("Legacy_Percent"),
            .legacyMaxLevel = row.Int("Legacy_Max_Level"),
            .passiveSkillId = row.Text("Passive_Skill"),
            .passiveSkillStartValue = row.Float("Passive_Skill_Value"),
            .passiveIncreasePerValue = row.Float("Increase_Per_Legacy"),
            .legacyName = row.Text("Legacy_Name"),
            .legacyDesc = row.Text("Legacy_Desc"),
            .markImageName = row.Text("Res_Image"),
            .markImageColor = row.Text("Res_Color"),
            .dataRound = row.Int("Data_Round"),
            .gachaRate = row.Float("Gacha_Rate"),
            .sortingIndex = row.Int("Sort_Index"),
        };
        row.Register(CDataManager::dicVarnokLegacyStatTable, "VarnokLegacyTable_Id", legacy);
        // Comes after Register, so a row that throws there is not listed. Legacies 1 and 2 of one
        // type with percents 40 and 60 give {1, 40} and {2, 60}: the percents are stored as read,
        // not summed.
        CDataManager::dicVarnokLegacyRateTable[legacy.legacyTypeId].push_back({legacy.legacyId, legacy.legacyPercent});
    }
}

} // namespace varnok::loaders

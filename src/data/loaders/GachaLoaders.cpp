/*
 * Loads drop boxes, gacha boxes, gacha rewards and rates into the static registries of
 * CDataManager. Drop boxes are rebuilt at each load and carry running totals, with the sum of each
 * box stored apart once all rows are in. The other three loaders add one record per row and do no
 * arithmetic.
 */
#include <algorithm>

#include "data/CDataManager.h"
#include "data/loaders/Loaders.h"

namespace varnok::loaders {

// Rows of one box may lie apart in the chart, as each builds on the last entry of its own box.
// Percents 30, 0 and 70 give running totals of 30 and 100, the row with 0 being skipped, and the
// box's total rate is 100.
void SetDropBoxTable(const ChartReader& chart) {
    // Running totals build on what a box already holds, so the old rows must go first.
    CDataManager::dicDropBoxTable.Clear();
    for (const ChartRow& row : chart) {
        const int percent = row.Int("Drop_Percent");
        // An entry of 0 would share its predecessor's total, and a negative one would make the
        // totals fall. The skip comes before the lookup, so a box with no other rows is never
        // made.
        if (percent < 1) {
            continue;
        }
        DropBoxTable drop{
            .dropPercent = percent, .dropBoxType = row.Int("Drop_Id"), .dropBoxItemId = row.Int("DropBox_Id")};
        std::vector<DropBoxTable>& box = CDataManager::dicDropBoxTable[drop.dropBoxType];
        drop.getDropPercent = percent + (box.empty() ? 0 : box.back().getDropPercent);
        box.push_back(drop);
        // The id list is not cleared above, so this check keeps an id single across loads as well
        // as across rows.
        if (std::ranges::count(CDataManager::liDropBoxIdTable, drop.dropBoxType) == 0) {
            CDataManager::liDropBoxIdTable.push_back(drop.dropBoxType);
        }
    }
    for (const auto& [boxId, box] : CDataManager::dicDropBoxTable) {
        // back() needs a filled box, which holds because a box is made only together with its
        // first entry.
        CDataManager::dicDropBoxAllRate[boxId] = box.back().getDropPercent;
    }
}

void SetGachaBoxTable(const ChartReader& chart) {
    for (const ChartRow& row : chart) {
        const GachaBoxTable gachaBox{
            .tableEmptyId = row.Int("GachaBoxTable_Id"),
            .gachaBoxNameId = row.Text("Gacha_Name"),
            .gachaBoxCount = row.Int("Gacha_Count"),
            .priceType = row.Text("Price_Type"),
            .priceValue = row.Int("Price_Value"),
            .gachaBoxItemMainType = row.Text("Gacha_Type"),
            .gachaBoxServerTableName = row.Text("Gacha_Table"),
            .gachaBoxImageResName = row.Text("Res_Name"),
            .gachaBoxExplainDescId = row.Text("Gacha_Desc"),
        };
        row.Register(CDataManager::dicGachaBoxTable, "Gacha_Name", gachaBox);
    }
}

void SetGachaBoxRewardTable(const ChartReader& chart) {
    for (const ChartRow& row : chart) {
        const GachaBoxRewardTable gachaBoxReward{
            .gachaName = row.Text("Gacha_Reward_Type"),
            .gachaRewardItemMainType = row.Text("Gacha_Type"),
            .gachaNecessaryCount = row.Int("Gacha_Count"),
            .gachaRewardValue = row.Int("Gacha_Reward_Value"),
            .gachaRewardServerTableName = row.Text("Gacha_Table"),
            .gachaRewardImageResName = row.Text("Res_Name"),
            .gachaRewarExplainDesc = row.Text("GachaBox_Reward_Desc"),
        };
        CDataManager::dicGachaBoxRewardTable[gachaBoxReward.gachaRewardItemMainType].push_back(gachaBoxReward);
    }
}

void SetGachaBoxRateTable(const ChartReader& chart) {
    for (const ChartRow& row : chart) {
        GachaBoxRateTable rates{
            .randomBoxTypeId = row.Text("RandomBox_Type"),
            .commonRate = row.Float("Common"),
            .rareRate = row.Float("Rare"),
            .epicRate = row.Float("Epic"),
            .heroRate = row.Float("Hero"),
            .legendRate = row.Float("Legend"),
            .mythicRate = row.Float("Mythic"),
        };
        // Positions repeat the named fields, from common at 0 to mythic at 5; a new rate must be
        // added in both forms.
        rates.liRateValues = {rates.commonRate, rates.rareRate,   rates.epicRate,
                              rates.heroRate,   rates.legendRate, rates.mythicRate};
        row.Register(CDataManager::dicGachaBoxRateTable, "RandomBox_Type", rates);
    }
}

} // namespace varnok::loaders

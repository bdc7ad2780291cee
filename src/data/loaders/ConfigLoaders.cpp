/*
 * Loads named constants, sounds and coins into the static registries of CDataManager. The three
 * loaders work alone; constants are added with TryAdd, while sounds and coins go through Register.
 * Coins are also sorted once all their rows are in.
 */
#include "data/CDataManager.h"
#include "data/loaders/Loaders.h"

namespace varnok::loaders {

void SetConstTable(const ChartReader& chart) {
    for (const ChartRow& row : chart) {
        ConstTable constant{.constNameId = row.Text("Const_Name"), .constValueLong = row.Long("Value")};
        // Both widths are kept because the cast wraps a value outside int's range: with a 32-bit
        // int, 3000000000 becomes -1294967296. Such a constant has to be read from constValueLong.
        constant.constValue = static_cast<int>(constant.constValueLong);
        CDataManager::dicConstTable.TryAdd(constant.constNameId, constant); // The first row of a name holds.
    }
}

void SetSoundTable(const ChartReader& chart) {
    for (const ChartRow& row : chart) {
        // The id column serves both as the key and as the eSound value, so the numbers in the
        // chart must follow the enum.
        row.Register(CDataManager::dicSoundTable, "SoundTable_Id",
                     SoundTable{
                         .soundId = static_cast<eSound>(row.Int("SoundTable_Id")),
                         .soundResName = row.Text("Res_Name"),
                         .soundVolume = row.Int("Sound_Volume"),
                         .soundType = row.Text("Sound_Type"),
                         .isLoop = row.Flag("Sound_Looping"),
                     });
    }
}

void SetCoinsTable(const ChartReader& chart) {
    for (const ChartRow& row : chart) {
        row.Register(CDataManager::dicCoinsTable, "CoinTable_Title",
                     CoinsTable{
                         .coinType = row.Text("CoinTable_Title"),
                         .coinNameDescId = row.Text("Coin_Name"),
                         .coinExplainDescid = row.Text("Coin_Desc"),
                         .defaultSettingCoin = row.Long("Default_Setting_Coin"),
                         .displayState = row.Flag("Display"),
                         .isEventCoin = row.Flag("Event_Coin"),
                         .sortingIndex = row.Int("Sort_Index"),
                     });
    }
    // The sort covers the whole registry, coins from before this call included, so it waits until
    // the loop has ended.
    CDataManager::dicCoinsTable.Sort(
        [](const auto& a, const auto& b) { return a.second.sortingIndex < b.second.sortingIndex; });
}

} // namespace varnok::loaders

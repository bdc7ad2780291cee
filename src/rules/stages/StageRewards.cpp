/*
 * Pays the player for a stage: it rolls gold and drops, changes the wallet and bag in UserData,
 * and gathers what was given in a StagePayout. ApplyRewards and GrantDrops append to that payout,
 * so one payout can pass through both. SaveStageResult comes after them, since it stores the state
 * they leave behind.
 */
#include "rules/stages/StageRewards.h"

#include "base/Format.h"
#include "base/RandomSource.h"
#include "data/CDataManager.h"
#include "rules/draws/Draws.h"
#include "rules/items/MaterialFilter.h"
#include "rules/stages/StageKinds.h"
#include "rules/stats/Calculators.h"
#include "state/LogCategory.h"
#include "state/UserData.h"

namespace varnok {

RewardRates RewardRates::OfPlayer(const UserData& user) {
    const std::string& weaponType = user.currentEquipmentTypeData.currentEquipmentType;
    return {Calculator_TrainingPointRate::GetAllTrainingPointRate_InGame(user, weaponType),
            Calculator_GoldRate::GetAllGoldRate_InGame(user, weaponType)};
}

// The product is cut, not rounded: 15 at a rate of 1.5 is 22.5 and pays 22.
RewardLine RatedLine(std::string coinType, int64_t amount, float rate) {
    return {std::move(coinType), CutToLong(static_cast<float>(amount) * rate)};
}

// The least amount alone decides whether a row pays, so a least of 0 gives 0 whatever the most is.
// The upper bound is widened before the 1 is added, so the sum can't overflow an int.
int64_t RollGold(const StageTable& row) {
    return row.rewardGoldMin == 0 ? 0
                                  : RandomSource::Shared().RangeLong(row.rewardGoldMin, int64_t{row.rewardGoldMax} + 1);
}

// The wallet gets the multiplied total, while the payout keeps amount and event value apart: 100
// with an event value of 2 adds 200. `lines` must not view `payout.lines`, which may reallocate as
// it grows.
void ApplyRewards(UserData& user, std::span<const RewardLine> lines, StagePayout& payout) {
    for (const RewardLine& line : lines) {
        user.coinData.AddCoin(line.coinType, line.Total());
        payout.lines.push_back(line);
    }
}

int RollDropCount(const StageTable& row) {
    return RandomSource::Shared().Range(row.dropBoxCountMin, row.dropBoxCountMax + 1);
}

int TakeDropBoxId(UserData& user, const StageTable& row) {
    if (user.userFirstActionData.isFirstStageClear) {
        return row.dropBoxId;
    }
    user.userFirstActionData.DoAction("FirstStageClear");
    user.SetUserFirstActionData(true);
    return CDataManager::GetConst("Tutorial1_DropBox_Id");
}

// A sold piece pays gold and stays out of the item list, but is still listed in `drops` with its
// price.
void GrantDrops(UserData& user, int dropBoxId, int count, StagePayout& payout, bool mayAutoSell) {
    for (const int dropId : DropItemRandom::GetItemList(dropBoxId, count)) {
        const EquipmentStatTable& row = CDataManager::dicDropBoxToEquipmentTable.At(dropId);
        const std::optional<int64_t> price = mayAutoSell ? FindAutoSellPrice(user, row) : std::nullopt;
        if (price) {
            user.coinData.AddCoin("Gold", *price);
        } else {
            payout.liDropItemDatas.push_back(MakeItem({.itemId = row.equipment_Id, .grade = row.grade}));
            user.AddItemData(payout.liDropItemDatas.back());
        }
        payout.drops.push_back({&row, price});
    }
    user.CheckItemBookFirstGain_List(payout.liDropItemDatas);
}

std::string GetClearStageName(eStageBattleType type, int stageId) {
    const std::string& nameId = DescriptionOf(type).NameId(stageId);
    return Format("[{0}] {1}", type, nameId.empty() ? "" : CDataManager::GetStrTableLocale(nameId, true));
}

void SaveStageResult(UserData& user, eLogCategory reason, std::string_view stageName, const ItemList& gainedItems,
                     std::initializer_list<std::string_view> tables) {
    user.SetCoinData(true, LogCategory::Log(eLogCategory::StageClear, reason), stageName);
    // With nothing gained, as when each drop was sold, the bag is not saved.
    if (!gainedItems.empty()) {
        const Json items = LogCategory::GetLogItems(gainedItems);
        user.SetInventoryData(true, LogCategory::EquipInsert(eLogCategory::StageClear, reason, items), stageName);
    }
    for (const std::string_view table : tables) {
        user.SetDataInfo(table, true);
    }
}

} // namespace varnok

/*
 * Lists the item book by sub type and pays out its waiting rewards in gems. An entry's
 * isPossibleGain flag decides whether it pays, and the amount comes from the chart through
 * FindItemBookReward, which both claims use. A claim reads the reward, marks the entry as gained,
 * adds the gems, then saves the wallet and the book.
 */
#include "rules/collections/ItemBookRules.h"

#include <algorithm>

#include "data/CDataManager.h"
#include "state/LogCategory.h"
#include "state/UserData.h"

namespace varnok {
namespace {

constexpr std::string_view kGem = "Gem";

// A throwaway item with only its id set is enough to ask for the chart row; the result may be
// null.
const EquipmentStatTable* FindFirstRow(int itemId) {
    return ItemData{.itemId = itemId}.FindBaseTable();
}

} // namespace

std::vector<const EquipmentStatTable*> ListItemBookRows(std::string_view itemSubType) {
    std::vector<const EquipmentStatTable*> rows;
    for (const auto& [id, grades] : CDataManager::dicEquipmentStatTable) {
        if (!grades.empty() && grades.front().equipment_SubType == itemSubType) {
            rows.push_back(&grades.front());
        }
    }
    std::ranges::stable_sort(rows, {}, &EquipmentStatTable::itemBook_SortingIndex);
    return rows;
}

bool HasClaimableItemBookEntry(const UserData& user) {
    return std::ranges::any_of(user.dicItemBooksDatas, [](const auto& entry) { return entry.second.isPossibleGain; });
}

int64_t FindItemBookReward(const UserData& user, int itemId) {
    const ItemBookData* entry = user.dicItemBooksDatas.Find(itemId);
    const EquipmentStatTable* row = FindFirstRow(itemId);
    return entry && row && entry->isPossibleGain ? row->itemBookRewardValue : 0;
}

std::optional<int64_t> ClaimItemBookEntry(UserData& user, int itemId) {
    SaveTogether together(user);
    ItemBookData* entry = user.dicItemBooksDatas.Find(itemId);
    if (!entry || !entry->isPossibleGain) {
        return std::nullopt;
    }
    // Read before the entry is marked, because FindItemBookReward pays only while the reward is
    // waiting. A waiting entry without a chart row pays 0 gems, yet is still marked and saved.
    const int64_t gems = FindItemBookReward(user, itemId);
    entry->SetItemBookRewardGain();
    user.coinData.AddCoin(kGem, gems);
    user.SetCoinData(true, LogCategory::Log(eLogCategory::ItemBook, eLogCategory::GainItemBookReward),
                     LogCategory::GetEquipName(itemId));
    user.SetItemBookData(true);
    return gems;
}

int64_t ClaimAllItemBookEntries(UserData& user) {
    SaveTogether together(user);
    int64_t gems = 0; // Many large rewards would overflow 32 bits.
    // Kept apart from the sum, since waiting entries worth 0 gems are marked too and that change
    // must be saved.
    bool isAny = false;
    for (auto& [id, entry] : user.dicItemBooksDatas) {
        if (!entry.isPossibleGain) {
            continue;
        }
        isAny = true;
        gems += FindItemBookReward(user, id);
        entry.SetItemBookRewardGain();
    }
    if (!isAny) {
        return 0;
    }
    user.coinData.AddCoin(kGem, gems);
    user.SetCoinData(true, LogCategory::Log(eLogCategory::ItemBook, eLogCategory::AllGainItemBookReward));
    user.SetItemBookData(true);
    return gems;
}

} // namespace varnok

/*
 * Locks and rerolls the potentials of an item. A slot leads through the item's stat row to a limit
 * group, and the group's candidate rows supply the type and the range of the value. The Check
 * functions change nothing and must come before ToggleLock and Reroll, which act without checking
 * again. Type, value and lock sit in parallel arrays on the item, indexed by the same slot.
 */
#include "rules/upgrades/Potentials.h"

#include <iterator>

#include "core/define/Names.h"
#include "data/CDataManager.h"
#include "data/TextIds.h"
#include "rules/draws/Draws.h"
#include "rules/upgrades/PotentialBands.h"
#include "state/LogCategory.h"
#include "state/UserData.h"

namespace varnok::Potentials {
namespace {

void SaveItem(UserData& userData, const ItemPtr& item, eLogCategory desc) {
    userData.SetInventoryData(
        true, LogCategory::EquipUpdate(eLogCategory::EquipLimitUp, desc, LogCategory::GetLogItems(item)),
        LogCategory::GetEquipName(item->itemId));
}

} // namespace

const LimitUpParts* FindParts(const ItemData& item, size_t slot) {
    // The slot is a position in the map's iteration order, not one of its keys.
    const auto& parts = item.GetStatTable().dicLimitUpParts;
    if (slot >= parts.size()) {
        return nullptr;
    }
    return &std::next(parts.begin(), static_cast<std::ptrdiff_t>(slot))->second;
}

std::span<const EquipmentLimitTable> FindCandidates(int groupId) {
    const std::vector<EquipmentLimitTable>* rows =
        groupId == 0 ? nullptr : CDataManager::dicEquipmentLimitTable.Find(groupId);
    return rows ? std::span<const EquipmentLimitTable>(*rows) : std::span<const EquipmentLimitTable>();
}

const EquipmentLimitTable* FindTypeRow(const ItemData& item, size_t slot) {
    const LimitUpParts* parts = FindParts(item, slot);
    if (!parts) {
        return nullptr;
    }
    for (const EquipmentLimitTable& row : FindCandidates(parts->limitUpPassiveGroupId)) {
        if (row.limitPassiveSkillId == item.liLimitUpPassiveType.at(slot)) {
            return &row;
        }
    }
    return nullptr;
}

bool IsOpen(const ItemData& item, size_t slot) {
    // The range test comes first, so a slot past the array is reported as closed instead of being
    // read.
    return slot < ItemData::kLimitUpSlots && item.liLimitUpPassiveType[slot] != ItemData::kEmptyLimitUp;
}

int64_t GetRerollPrice(const ItemData& item, size_t slot) {
    const LimitUpParts* parts = FindParts(item, slot);
    if (!parts) {
        // CheckReroll refuses a slot without parts before it asks for the price, so this 0 never
        // passes there as a free reroll.
        return 0;
    }
    return item.liLimitUpLocks.at(slot) ? parts->limitUpPassive_SelectedRepriceValue : parts->limitUpPassive_PriceValue;
}

std::optional<Refusal> CheckLock(const ItemData& item, size_t slot) {
    if (!IsOpen(item, slot)) {
        return Refusal{TextId::PotentialClosed};
    }
    return std::nullopt;
}

void ToggleLock(UserData& userData, const ItemPtr& item, size_t slot) {
    bool& lock = item->liLimitUpLocks.at(slot);
    lock = !lock;
    // The flip has already happened, so the log entry names the new state.
    SaveItem(userData, item, lock ? eLogCategory::EquipmentLimitLock : eLogCategory::EquipmentLimitUnLock);
}

std::optional<Refusal> CheckReroll(const UserData& userData, const ItemData& item, size_t slot) {
    if (!IsOpen(item, slot) || !FindParts(item, slot)) {
        return Refusal{TextId::PotentialClosed};
    }
    const EquipmentLimitTable* row = FindTypeRow(item, slot);
    // Only a locked slot is stopped at the top, as an unlocked one may still change its type. The
    // exact comparison holds for decimal rows as well: a top roll of 200 hundredths divides to
    // exactly 2. A locked slot whose type has left its group has no row here and may be rerolled.
    if (item.liLimitUpLocks[slot] && row &&
        item.liLimitUpPassiveValues[slot] == static_cast<float>(row->limitPassiveSkill_MaxValue)) {
        return Refusal{TextId::PotentialAtTop};
    }
    if (!userData.coinData.IsPossiblePurchase(kRerollCoin, GetRerollPrice(item, slot))) {
        return Refusal{TextId::NeedMoreA, {Define::GetPriceTypeName(kRerollCoin)}};
    }
    return std::nullopt;
}

void Reroll(UserData& userData, const ItemPtr& item, size_t slot) {
    // Lives to the end of the function, so the wallet save and the bag save both fall within its
    // scope.
    SaveTogether together(userData);
    userData.coinData.ConsumeCoin(kRerollCoin, GetRerollPrice(*item, slot));
    userData.SetCoinData(true, LogCategory::Log(eLogCategory::EquipLimitUp, eLogCategory::EquipmentLimitReopen));
    SetReopenLimiUpPassive(userData, item, slot);
}

void SetReopenLimiUpPassive(UserData& userData, const ItemPtr& item, size_t slot) {
    // The parts are used without a null test, so the slot must have an entry in the stat row;
    // CheckReroll makes sure of that.
    const std::span<const EquipmentLimitTable> candidates =
        FindCandidates(FindParts(*item, slot)->limitUpPassiveGroupId);
    const EquipmentLimitTable* row = item->liLimitUpLocks[slot] ? FindTypeRow(*item, slot) : nullptr;
    // Reached with no row by an unlocked slot, or by a locked one whose type is gone. With no
    // candidates either, the slot keeps its old type and value, and the bag is still saved.
    if (!row && !candidates.empty()) {
        row = &candidates[static_cast<size_t>(Rand_SectionRate::GetLimitUpRateIndex(candidates))];
        item->liLimitUpPassiveType[slot] = row->limitPassiveSkillId;
    }
    if (row) {
        item->liLimitUpPassiveValues[slot] = GetRandomPotentialValue(*row);
    }
    SaveItem(userData, item, eLogCategory::EquipmentLimitReopen);
}

} // namespace varnok::Potentials

#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "state/WeaponTypes.h"

namespace varnok {

struct EquipmentStatTable;

/// One piece of equipment that the player owns. `ItemData{id, grade}` is a fresh one.
struct ItemData {
    static constexpr size_t kLimitUpSlots = 3;
    static constexpr char kEmptyLimitUp[] = "-1";

    bool IsEquipped() const { return equipmentState != kNotEquipped; }
    /// The chart row of its present grade. Throws when there is none.
    const EquipmentStatTable& GetStatTable() const;
    /// The chart row of its first grade, which has what all grades share. No pointer for an id that the chart lacks.
    const EquipmentStatTable* FindBaseTable() const;
    bool operator==(const ItemData&) const = default;

    int itemId = 0;
    int grade = 1;
    int itemLevel = 1;
    int itemExp = 0;
    std::string equipmentState = kNotEquipped; ///< The weapon style in whose loadout it is worn.
    bool isLock = false;
    std::array<std::string, kLimitUpSlots> liLimitUpPassiveType{kEmptyLimitUp, kEmptyLimitUp, kEmptyLimitUp};
    std::array<float, kLimitUpSlots> liLimitUpPassiveValues{};
    std::array<bool, kLimitUpSlots> liLimitUpLocks{};
};

/// An item has no serial number: two handles mean the same item when they are equal. A screen may go on showing an
/// item that has left the bag.
using ItemPtr = std::shared_ptr<ItemData>;
using ItemList = std::vector<ItemPtr>;

/// `MakeItem({.itemId = id, .grade = 3})`
inline ItemPtr MakeItem(ItemData item) {
    return std::make_shared<ItemData>(std::move(item));
}

/// The loadout in use.
struct CurrentEquipmentTypeData {
    bool operator==(const CurrentEquipmentTypeData&) const = default;

    std::string currentEquipmentType = kDefaultWeaponType;
};

/// An entry of the item book: not yet found, found with its reward waiting, or rewarded.
struct ItemBookData {
    bool IsFirstGainItem() const { return !isPossibleGain && !isGain; }
    void SetFirstItemGain() { isPossibleGain = true; }
    void SetItemBookRewardGain();
    bool operator==(const ItemBookData&) const = default;

    int itemId = 0;
    bool isPossibleGain = false;
    bool isGain = false;
};

} // namespace varnok

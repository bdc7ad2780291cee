/*
 * Carries out what the player does with the items he owns: buying bags, wearing, locking and
 * selling. Checks are kept apart from actions: the Check functions change nothing and give a
 * Refusal or none, while the actions change the user data in memory and then save it. Being worn
 * is recorded on the item as the name of a style in equipmentState, and CurrentStyle says which
 * style is in hand. Both kinds of sale take items out through RemoveFromBag.
 */
#include "rules/items/ItemActions.h"

#include <algorithm>

#include "base/Format.h"
#include "core/define/Grades.h"
#include "core/define/Names.h"
#include "data/CDataManager.h"
#include "data/TextIds.h"
#include "rules/items/MaterialFilter.h"
#include "state/LogCategory.h"
#include "state/UserData.h"

namespace varnok {
namespace {

constexpr char kBagPriceKey[] = "Unlock_Price_Equipment_Slot_";
constexpr char kBagLogText[] = "Slot {0}";
constexpr char kGem[] = "Gem";
constexpr char kGold[] = "Gold";

const std::string& CurrentStyle(const UserData& userData) {
    return userData.currentEquipmentTypeData.currentEquipmentType;
}

bool SaveItemUpdate(UserData& userData, const ItemPtr& item, eLogCategory category, eLogCategory desc) {
    return userData.SetInventoryData(true, LogCategory::EquipUpdate(category, desc, LogCategory::GetLogItems(item)),
                                     LogCategory::GetEquipName(item->itemId));
}

int RarityOf(const ItemData& item) {
    const EquipmentStatTable* base = item.FindBaseTable();
    return base ? base->minGrade : 0;
}

/// Takes the items out of the bag by identity; gives those that were there.
ItemList RemoveFromBag(UserData& userData, const ItemList& items) {
    // The result follows the bag's order, not that of `items`, and leaves out what the bag does
    // not hold.
    ItemList removed;
    std::erase_if(userData.liItemDatas, [&](const ItemPtr& owned) {
        if (std::ranges::find(items, owned) == items.end()) {
            return false;
        }
        removed.push_back(owned);
        return true;
    });
    return removed;
}

int64_t SellPriceOf(const ItemData& item) {
    return item.GetStatTable().sellPrice;
}

} // namespace

std::optional<eEquipItemType> FindEquipCell(const EquipmentStatTable& row) {
    if (row.equipment_MainType == "Weapon") {
        return eEquipItemType::Weapon;
    }
    if (row.equipment_MainType == "Defense") {
        // Within Defense and Accessory the second cell takes all the rest: a sub type other than
        // "Armor" counts as Shoes, one other than "Ring" as Necklace.
        return row.equipment_SubType == "Armor" ? eEquipItemType::Armor : eEquipItemType::Shoes;
    }
    if (row.equipment_MainType == "Accessory") {
        return row.equipment_SubType == "Ring" ? eEquipItemType::Ring : eEquipItemType::Necklace;
    }
    return std::nullopt;
}

bool IsInBag(const UserData& userData, const ItemData& item) {
    // Compares addresses, so a second item with the same id and grade does not pass for this one.
    return std::ranges::any_of(userData.liItemDatas, [&](const ItemPtr& owned) { return owned.get() == &item; });
}

std::optional<int> FindBagPrice(int bagNumber) {
    const ConstTable* row = CDataManager::dicConstTable.Find(kBagPriceKey + std::to_string(bagNumber));
    return row ? std::optional(row->constValue) : std::nullopt;
}

std::optional<Refusal> CheckBagPurchase(const UserData& userData, int bagNumber) {
    // With 2 bags owned only bag 3 passes; asking for 2 or 4 is refused with the number 3.
    const int next = userData.purchaseData.inventoryBagCount + 1;
    if (bagNumber != next) {
        return Refusal{TextId::BuyEarlierBag, {next}};
    }
    const std::optional<int> price = FindBagPrice(bagNumber);
    // The price test has to precede the dereference; a bag without a price gets the same refusal
    // as one the player cannot afford.
    if (!price || !userData.coinData.IsPossiblePurchase(kGem, *price)) {
        return Refusal{TextId::NotEnoughGems};
    }
    return std::nullopt;
}

void BuyBag(UserData& userData, int bagNumber) {
    SaveTogether together(userData);
    // value() throws when the bag has no price, before anything is changed, so CheckBagPurchase
    // must have passed.
    userData.coinData.ConsumeCoin(kGem, FindBagPrice(bagNumber).value());
    userData.purchaseData.inventoryBagCount = bagNumber;
    userData.SetPurchaseData(true);
    userData.SetCoinData(true, LogCategory::Log(eLogCategory::Equipment, eLogCategory::UpdateInventoryBag),
                         Format(kBagLogText, bagNumber));
}

std::optional<Refusal> CheckEquip(const UserData& userData, const ItemData& item) {
    const EquipmentStatTable& row = item.GetStatTable();
    if (row.equipment_MainType == "Weapon" && row.equipment_SubType != CurrentStyle(userData)) {
        return Refusal{TextId::WrongStyle, {Define::GetWeaponSimpleName(row.equipment_SubType)}};
    }
    return std::nullopt;
}

void EquipItem(UserData& userData, const ItemPtr& item) {
    const std::string& style = CurrentStyle(userData);
    const EquipmentStatTable& row = item->GetStatTable();
    const std::optional<eEquipItemType> cell = FindEquipCell(row);
    for (const ItemPtr& other : userData.liItemDatas) {
        // Only the style in hand is cleared, so other styles keep their own item in the same cell.
        // The test of `cell` matters because two empty optionals compare equal: without it, items
        // that fit no cell would take each other off.
        if (other != item && other->equipmentState == style && cell && FindEquipCell(other->GetStatTable()) == cell) {
            other->equipmentState = kNotEquipped;
        }
    }
    item->equipmentState = style;
    userData.ChangeEquipmentItem(row.equipment_SubType, item);
    SaveItemUpdate(userData, item, eLogCategory::EquipmentEquip, eLogCategory::EquipmentEquip);
}

std::optional<Refusal> FindUnequipNotice(const UserData& userData, const ItemData& item) {
    if (!item.IsEquipped() || item.equipmentState == CurrentStyle(userData)) {
        return std::nullopt;
    }
    return Refusal{TextId::OtherStyleTakenOff,
                   {Define::GetWeaponSimpleName(item.equipmentState),
                    Define::GetItemSubTypeName(item.GetStatTable().equipment_SubType)}};
}

void UnequipItem(UserData& userData, const ItemPtr& item) {
    const std::string& subType = item->GetStatTable().equipment_SubType;
    // An item worn by another style is not in the loadout in hand, so then only its own state
    // changes. Comparing the pointer keeps a different item in that slot from being cleared.
    if (item->equipmentState == CurrentStyle(userData) &&
        userData.GetEquimentItemData(SlotOfSubType(subType)) == item) {
        userData.ClearEquipmentItem(subType);
    }
    item->equipmentState = kNotEquipped;
    SaveItemUpdate(userData, item, eLogCategory::EquipmentEquip, eLogCategory::EquipmentClearEquip);
}

bool SwitchWeaponStyle(UserData& userData, std::string_view weaponType) {
    if (CurrentStyle(userData) == weaponType || !IsWeaponType(weaponType)) {
        return false;
    }
    // Both records of the style are set before the save and the loadout change, so neither runs
    // with the old style.
    userData.currentEquipmentTypeData.currentEquipmentType = weaponType;
    userData.battleSelection.currentUserWeaponType = weaponType;
    userData.SetCurrentEquipmentTypeData(true);
    userData.EquipCurrentLoadout();
    return true;
}

void ToggleLock(UserData& userData, const ItemPtr& item) {
    item->isLock = !item->isLock;
    // The flag is already flipped here, so it picks the log entry for the new state.
    SaveItemUpdate(userData, item, eLogCategory::Equipment,
                   item->isLock ? eLogCategory::EquipmentLock : eLogCategory::EquipmentUnLock);
}

bool NeedsSellConfirm(const ItemData& item) {
    return item.GetStatTable().minGrade >= 1;
}

std::optional<Refusal> CheckSell(const UserData& userData, const ItemData& item) {
    if (item.IsEquipped() || item.isLock || !IsInBag(userData, item)) {
        return Refusal{};
    }
    return std::nullopt;
}

std::optional<int64_t> SellItem(UserData& userData, const ItemPtr& item) {
    // Checked again here, so a second call for an item already sold pays nothing.
    if (CheckSell(userData, *item)) {
        return std::nullopt;
    }
    const int64_t gold = SellPriceOf(*item);
    const std::string name = LogCategory::GetEquipName(item->itemId);
    userData.coinData.AddCoin(kGold, gold);
    userData.SetCoinData(true, LogCategory::Log(eLogCategory::Equipment, eLogCategory::EquipmentSell), name);
    RemoveFromBag(userData, {item});
    userData.SetInventoryData(
        true,
        LogCategory::EquipRemove(eLogCategory::Equipment, eLogCategory::EquipmentSell, LogCategory::GetLogItems(item)),
        name);
    return gold;
}

BulkSale SelectBulkSale(const UserData& userData) {
    const MaterialFilter filter{eMaterialSetting::SellSetting};
    BulkSale sale;
    for (const ItemPtr& item : userData.liItemDatas) {
        const int rarity = RarityOf(*item);
        // The range test guards at() below, which throws for an index outside the six counters;
        // rarity 3 is counted at index 2. Items without a base row have rarity 0 and so never
        // enter a bulk sale.
        if (item->IsEquipped() || item->isLock || rarity < 1 || rarity > Define::kTopGrade ||
            !filter.Accepts(rarity, item->grade)) {
            continue;
        }
        sale.items.push_back(item);
        ++sale.countByRarity.at(rarity - 1);
        sale.gold += SellPriceOf(*item);
    }
    return sale;
}

int64_t ApplyBulkSale(UserData& userData, const BulkSale& sale) {
    SaveTogether together(userData);
    // The selection may be older than the bag. The payment is summed anew over what was really
    // removed, not taken from sale.gold: if 2 of 5 items are gone, 3 are paid for.
    const ItemList sold = RemoveFromBag(userData, sale.items);
    if (sold.empty()) {
        return 0;
    }
    int64_t gold = 0;
    for (const ItemPtr& item : sold) {
        gold += SellPriceOf(*item);
    }
    const Json log = LogCategory::Log(eLogCategory::Equipment, eLogCategory::AutoSellEquipment);
    userData.coinData.AddCoin(kGold, gold);
    userData.SetCoinData(true, log);
    userData.SetInventoryData(true, LogCategory::Log(eLogCategory::Equipment, eLogCategory::AutoSellEquipment, Json(),
                                                     LogCategory::GetLogItems(sold), false));
    return gold;
}

} // namespace varnok

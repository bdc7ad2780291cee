#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rules/Refusal.h"
#include "state/records/ItemData.h"

namespace varnok {

class UserData;
struct EquipmentStatTable;

/// The five cells of a loadout.
enum class eEquipItemType { Weapon, Armor, Shoes, Ring, Necklace };

/// The cell of a kind of item; none for a main type that no cell takes.
std::optional<eEquipItemType> FindEquipCell(const EquipmentStatTable& row);

/// Whether the bag still holds this very item.
bool IsInBag(const UserData& userData, const ItemData& item);

// Bags. Only the next bag can be bought, for gems.

/// No price for a bag that the charts do not price.
std::optional<int> FindBagPrice(int bagNumber);
/// Refused beyond the next bag, without its price, or without the gems.
std::optional<Refusal> CheckBagPurchase(const UserData& userData, int bagNumber);
/// Saves the purchases, then the wallet.
void BuyBag(UserData& userData, int bagNumber);

// The loadout of the style in hand.

/// A weapon is worn only by its own style.
std::optional<Refusal> CheckEquip(const UserData& userData, const ItemData& item);
/// Wears it in the style in hand, frees what that cell held, and saves the bag.
void EquipItem(UserData& userData, const ItemPtr& item);
/// What the player is told when he takes off an item worn by another style.
std::optional<Refusal> FindUnequipNotice(const UserData& userData, const ItemData& item);
/// Takes it off, whichever style wears it, and saves the bag.
void UnequipItem(UserData& userData, const ItemPtr& item);
/// False for the style already in hand: nothing is saved.
bool SwitchWeaponStyle(UserData& userData, std::string_view weaponType);

/// Flips the lock and saves the bag.
void ToggleLock(UserData& userData, const ItemPtr& item);

// Sales.

/// Every item asks before it is sold, but one without a rarity.
bool NeedsSellConfirm(const ItemData& item);
/// Refused for a worn, locked or already gone item.
std::optional<Refusal> CheckSell(const UserData& userData, const ItemData& item);
/// The gold of its present grade. Pays, saves the wallet, removes it and saves the bag; nothing for an item that the
/// bag no longer holds.
std::optional<int64_t> SellItem(UserData& userData, const ItemPtr& item);

/// What the sell filter picks from the bag, counted by rarity, with its price.
struct BulkSale {
    bool IsEmpty() const { return items.empty(); }

    ItemList items;
    std::array<int, 6> countByRarity{};
    int64_t gold = 0;
};

/// The free, unlocked items whose rarity and star grade are both ticked in the sell filter, in the bag's order.
BulkSale SelectBulkSale(const UserData& userData);
/// Sells what is still in the bag of the selection, saving the wallet and then the bag. Gives the gold paid.
int64_t ApplyBulkSale(UserData& userData, const BulkSale& sale);

} // namespace varnok

#pragma once

#include <string_view>

#include "base/EnumNames.h"
#include "data/TextIds.h"
#include "rules/CGameUtils.h"
#include "state/BattleSelection.h"
#include "state/records/ItemData.h"

namespace varnok {

class UserData;

inline constexpr char kAllMainTypes[] = "All";

/// The orders of the bag. Every inventory screen shares the player's choice.
enum class eInventorySortingType {
    BasicSort,
    LevelHighSort,
    GradeHighSort,
    GradeLowSort,
    MinGradeHighSort,
    MinGradeLowSort,
    SetItem,
    Max,
};
VARNOK_ENUM_NAMES(eInventorySortingType, BasicSort, LevelHighSort, GradeHighSort, GradeLowSort, MinGradeHighSort,
                  MinGradeLowSort, SetItem, Max)

/// The stored order; a value the game never writes reads as the first.
eInventorySortingType GetStoredSort();
/// The order after `sort`, stored; the last wraps to the first.
eInventorySortingType StoreNextSort(eInventorySortingType sort);
/// The text that names an order.
int GetSortNameText(eInventorySortingType sort);

/// A copy of the bag in that order. Items equal in every key keep their order in the bag, or its reverse for the
/// orders that run from high to low: then the newest comes first.
ItemList SortItems(const ItemList& items, eInventorySortingType sort);

/// What an inventory screen shows: its use of the items, the main type ("All" or one), the bag, and the item that
/// the screen upgrades, if any.
struct InventoryView {
    eInventoryState state = eInventoryState::Basic;
    std::string_view mainType = kAllMainTypes;
    int bag = 1;
    const ItemData* target = nullptr;
};

/// Whether the screen may use the item. "All" and a single main type differ on purpose for grade-ups and limit-ups.
bool IsOfferedItem(const ItemData& item, const InventoryView& view);

/// One page of the grid: the items of the view's bag, at most 100, in order.
struct BagPage {
    ItemList items;
    bool isBlank = true;
    /// What a blank page says: that it is empty, or, where the bag holds items that the screen cannot use, which
    /// ones it can.
    Refusal blankNotice{TextId::BagEmpty};
};

/// The notice of a blank page, `holdsItems` when the bag holds items of the view's main type that it does not offer.
Refusal BlankPageNotice(const InventoryView& view, bool holdsItems);

/// The items hidden by the screen's use take no place on a page.
BagPage FillBagPage(const ItemList& sorted, const InventoryView& view);

/// The player's room, bags times 100.
int GetBagCapacity(const UserData& userData);

} // namespace varnok

/*
 * Turns the player's item list into one page of an inventory grid. SortItems orders a copy of the
 * list by a key array per item, and FillBagPage walks that copy, keeping what passes the main type
 * filter and IsOfferedItem, skipping earlier bags and asking BlankPageNotice for a text. The
 * chosen order lives in the preferences under one key, read by GetStoredSort and advanced by
 * StoreNextSort. The items themselves are not changed here.
 */
#include "rules/items/BagView.h"

#include <algorithm>
#include <array>
#include <tuple>

#include "core/define/Grades.h"
#include "data/CDataManager.h"
#include "data/TextIds.h"
#include "engine/Engine.h"
#include "engine/services/Preferences.h"
#include "rules/CGameUtils.h"
#include "state/UserData.h"

namespace varnok {
namespace {

constexpr char kSortKey[] = "ItemSort";
constexpr int kMaterialGradeCap = Define::kTopGrade;
// Counts in rarity, the base row's minGrade, not in stars; 3 is what GetCompositeResultName calls
// Epic.
constexpr int kLeastCompositeRarity = 3;

constexpr std::array<std::string_view, 3> kMainTypes = {"Weapon", "Defense", "Accessory"};

/// The values by which an item is ordered.
struct SortFacts {
    bool isWorn;
    bool isLock;
    int grade;
    int minGrade;
    int itemLevel;
    int itemId;
    int setGroupId;
};

SortFacts FactsOf(const ItemData& item) {
    const EquipmentStatTable* base = item.FindBaseTable();
    return {item.IsEquipped(),          item.isLock, item.grade, base ? base->minGrade : 0, item.itemLevel, item.itemId,
            base ? base->setGroupId : 0};
}

/// The keys of an order, first key first, all ascending.
auto KeysOf(const SortFacts& f, eInventorySortingType sort) {
    using enum eInventorySortingType;
    using Keys = std::array<int, 7>;
    // Orders with fewer than seven keys leave the rest of the array at zero, which is equal for
    // all items and so decides nothing. The high and low variants share their keys, since only the
    // reversal in SortItems tells them apart.
    switch (sort) {
    case LevelHighSort:
        return Keys{f.itemLevel, f.grade, f.itemId, f.isWorn, f.isLock};
    case GradeHighSort:
    case GradeLowSort:
        return Keys{f.grade, f.minGrade, f.itemId, f.isWorn, f.itemLevel, f.isLock};
    case MinGradeHighSort:
    case MinGradeLowSort:
        return Keys{f.minGrade, f.grade, f.itemId, f.isWorn, f.itemLevel, f.isLock};
    case SetItem:
        return Keys{f.setGroupId, f.minGrade, f.grade, f.itemId, f.isWorn, f.itemLevel, f.isLock};
    case BasicSort:
    case Max:
        break;
    }
    // An unworn item of grade 6 gives {0, 0, 6, ...} and a worn one of grade 1 gives {1, 0, 1,
    // ...}; after the reversal the worn one leads.
    return Keys{f.isWorn, f.isLock, f.grade, f.itemLevel, f.itemId};
}

bool IsReversed(eInventorySortingType sort) {
    return sort != eInventorySortingType::GradeLowSort && sort != eInventorySortingType::MinGradeLowSort;
}

std::string_view MainTypeOf(const ItemData& item) {
    const EquipmentStatTable* base = item.FindBaseTable();
    return base ? std::string_view(base->equipment_MainType) : std::string_view();
}

bool IsOfMainType(const ItemData& item, std::string_view mainType) {
    return mainType == kAllMainTypes || MainTypeOf(item) == mainType;
}

/// How many items of the main type a page walk considers. A filter that is no main type shows nothing.
int CountCategory(const ItemList& items, std::string_view mainType) {
    if (mainType == kAllMainTypes) {
        return static_cast<int>(items.size());
    }
    if (std::ranges::find(kMainTypes, mainType) == kMainTypes.end()) {
        return 0;
    }
    return static_cast<int>(
        std::ranges::count_if(items, [&](const ItemPtr& item) { return IsOfMainType(*item, mainType); }));
}

} // namespace

eInventorySortingType GetStoredSort() {
    const int stored = Prefs().GetInt(kSortKey);
    return stored >= 0 && stored < static_cast<int>(eInventorySortingType::Max)
               ? static_cast<eInventorySortingType>(stored)
               : eInventorySortingType::BasicSort;
}

eInventorySortingType StoreNextSort(eInventorySortingType sort) {
    // SetItem is 6, and (6 + 1) % 7 gives 0, BasicSort. Max has to stay last in the enum for this
    // wrap and for the range check in GetStoredSort.
    const int next = (static_cast<int>(sort) + 1) % static_cast<int>(eInventorySortingType::Max);
    Prefs().SetInt(kSortKey, next);
    return static_cast<eInventorySortingType>(next);
}

int GetSortNameText(eInventorySortingType sort) {
    // Relies on the name texts lying one after another in the enum's order: GradeLowSort, 3, is
    // FirstSortName + 3.
    return TextId::FirstSortName + static_cast<int>(sort);
}

ItemList SortItems(const ItemList& items, eInventorySortingType sort) {
    std::vector<std::pair<std::array<int, 7>, ItemPtr>> keyed;
    keyed.reserve(items.size());
    for (const ItemPtr& item : items) {
        keyed.emplace_back(KeysOf(FactsOf(*item), sort), item);
    }
    std::ranges::stable_sort(keyed, {}, &std::pair<std::array<int, 7>, ItemPtr>::first);
    ItemList sorted;
    sorted.reserve(keyed.size());
    for (auto& [keys, item] : keyed) {
        sorted.push_back(std::move(item));
    }
    // Reversing the whole list also turns the flags round: at equal item ids, worn comes before
    // unworn in the high orders and after it in the low ones.
    if (IsReversed(sort)) {
        std::ranges::reverse(sorted);
    }
    return sorted;
}

bool IsOfferedItem(const ItemData& item, const InventoryView& view) {
    using enum eInventoryState;
    // The plain bag shows everything, worn and locked items too, so this has to come before the
    // exclusions below.
    if (view.state == Basic) {
        return true;
    }
    if (item.IsEquipped() || item.isLock || &item == view.target) {
        return false;
    }
    const bool isAll = view.mainType == kAllMainTypes;
    switch (view.state) {
    case LevelUpgrade:
        return true;
    case GradeUpgrade:
        if (!view.target) {
            return false;
        }
        // For a target of grade 3, "All" offers grade 3 up to the cap, a single main type grade 3
        // only.
        return isAll ? item.grade >= view.target->grade && item.grade <= kMaterialGradeCap
                     : item.grade == view.target->grade;
    case RandomComposite:
    case SelectComposite: {
        const EquipmentStatTable* base = item.FindBaseTable();
        return base && base->minGrade >= kLeastCompositeRarity && item.grade <= kMaterialGradeCap;
    }
    case LimitUpgrade:
        return view.target && item.itemId == view.target->itemId && (!isAll || item.grade <= kMaterialGradeCap);
    case Basic:
        break;
    }
    return true;
}

Refusal BlankPageNotice(const InventoryView& view, bool holdsItems) {
    using enum eInventoryState;
    if (!holdsItems) {
        return Refusal{TextId::BagEmpty};
    }
    switch (view.state) {
    case GradeUpgrade:
        if (!view.target) {
            break;
        }
        // At the cap, a text that says "from" this grade upward would name just one grade, so the
        // text for a single grade serves there too.
        if (view.mainType != kAllMainTypes || view.target->grade >= kMaterialGradeCap) {
            return Refusal{TextId::GradeUpMaterialsOfStars, {view.target->grade}};
        }
        return Refusal{TextId::GradeUpMaterialsFromStars, {view.target->grade}};
    case RandomComposite:
    case SelectComposite:
        return Refusal{TextId::CompositeMaterials, {Define::GetGradeName(kLeastCompositeRarity)}};
    case Basic:
    case LevelUpgrade:
    case LimitUpgrade:
        break;
    }
    return Refusal{TextId::BagEmpty};
}

BagPage FillBagPage(const ItemList& sorted, const InventoryView& view) {
    // Bags count from 1: bag 2 starts at 100, so the first 100 offered items only raise `visible`
    // and the 101st is the first on the page.
    const int start = (view.bag - 1) * kItemsPerBag;
    const int categoryCount = CountCategory(sorted, view.mainType);
    BagPage page;
    int considered = 0;
    int visible = 0;
    for (const ItemPtr& item : sorted) {
        // `considered` also counts items the screen hides, as categoryCount does, so the walk ends
        // once the last item of the main type has been seen. With a count of 0 it ends at once.
        if (considered >= categoryCount || std::ssize(page.items) >= kItemsPerBag) {
            break;
        }
        if (!IsOfMainType(*item, view.mainType)) {
            continue;
        }
        ++considered;
        if (!IsOfferedItem(*item, view)) {
            continue;
        }
        if (visible++ >= start) {
            page.items.push_back(item);
        }
    }
    page.isBlank = page.items.empty();
    // Only a screen that offers none of the items of the main type says why; a later bag that is merely empty, or a
    // main type of which the player has nothing, is just empty.
    page.blankNotice = BlankPageNotice(view, visible == 0 && categoryCount > 0);
    return page;
}

int GetBagCapacity(const UserData& userData) {
    return userData.purchaseData.inventoryBagCount * kItemsPerBag;
}

} // namespace varnok

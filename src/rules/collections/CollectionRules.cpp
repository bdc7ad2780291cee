/*
 * Decides which slots of the collection book can be filled from the bag, and fills one by giving
 * up an item. The questions share FindNeed, which reads what a slot asks for, and IsFree, which
 * leaves out equipped items. They differ in strictness: the look goes by id alone, the marks add
 * grade and level, and the candidate refusal weighs level only at equal grade.
 * InsertIntoCollection comes last, once the refusals have been asked, and turns the item into a
 * count in its group.
 */
#include "rules/collections/CollectionRules.h"

#include <algorithm>

#include "data/CDataManager.h"
#include "data/TextIds.h"
#include "state/LogCategory.h"
#include "state/UserData.h"

namespace varnok {
namespace {

// The saved counts may be shorter than the row's slots, so a slot past their end counts as empty.
int SlotCount(const CollectionData& group, size_t slot) {
    return slot < group.liInsertCounts.size() ? group.liInsertCounts[slot] : 0;
}

/// A table row's arrays may be shorter than its count; such a slot asks for nothing that exists.
struct SlotNeed {
    int itemId = 0;
    int grade = 0;
    int level = 0;
};

// All three arrays must reach the slot, so an index past the shortest gives no need instead of a
// read out of range.
std::optional<SlotNeed> FindNeed(const CollectionTable& row, size_t slot) {
    if (slot >= row.liEquipmentIds.size() || slot >= row.liEquipmentGrades.size() ||
        slot >= row.liEquipmentLevels.size()) {
        return std::nullopt;
    }
    return SlotNeed{row.liEquipmentIds[slot], row.liEquipmentGrades[slot], row.liEquipmentLevels[slot]};
}

bool IsFree(const ItemData& item) {
    return !item.IsEquipped();
}

} // namespace

bool IsCollectionSlotFilled(const CollectionData& group, size_t slot) {
    return SlotCount(group, slot) > 0;
}

int CountFilledCollectionSlots(const CollectionData& group) {
    return static_cast<int>(std::ranges::count(group.liInsertCounts, 1));
}

// With a need count of 3, counts of 1, 0, 1 give 2 filled slots, and the group is not complete.
bool IsCollectionComplete(const CollectionTable& row, const CollectionData& group) {
    return CountFilledCollectionSlots(group) == row.collectionNeedCount;
}

bool HasFreeItemOfId(const UserData& user, int itemId) {
    return std::ranges::any_of(user.liItemDatas,
                               [itemId](const ItemPtr& item) { return item->itemId == itemId && IsFree(*item); });
}

// Level is required here even of a higher grade. For a need of grade 3 and level 10, a grade 4
// item of level 5 does not count, though FindCandidateRefusal would accept it.
bool CanFillCollectionSlot(const UserData& user, const CollectionTable& row, size_t slot) {
    const CollectionData* group = user.dicCollectionDatas.Find(row.collectionGroupId);
    const std::optional<SlotNeed> need = FindNeed(row, slot);
    if (!group || !need || SlotCount(*group, slot) != 0) {
        return false;
    }
    return std::ranges::any_of(user.liItemDatas, [&](const ItemPtr& item) {
        return item->itemId == need->itemId && IsFree(*item) && item->grade >= need->grade &&
               item->itemLevel >= need->level;
    });
}

CollectionMarks FindCollectionMarks(const UserData& user, int currentGradeCategory) {
    CollectionMarks marks;
    for (const auto& [id, row] : CDataManager::dicCollectionTable) {
        for (size_t slot = 0; slot < row.liEquipmentIds.size(); ++slot) {
            if (!CanFillCollectionSlot(user, row, slot)) {
                continue;
            }
            for (size_t weapon = 0; weapon < CollectionMarks::kWeapons.size(); ++weapon) {
                // The slot's grade, not the group's tab, is held against the tab in view.
                if (CollectionMarks::kWeapons[weapon] == row.weaponType &&
                    row.liEquipmentGrades[slot] == currentGradeCategory) {
                    marks.weapons[weapon] = true;
                }
            }
            // Added for a fillable slot whatever tab is in view, so the other tabs get their marks
            // too.
            marks.gradeTabs.insert(row.gradeCategory);
        }
    }
    return marks;
}

bool IsCollectionBadgeLit(const UserData& user) {
    return std::ranges::any_of(CDataManager::dicCollectionTable, [&user](const auto& entry) {
        for (size_t slot = 0; slot < entry.second.liEquipmentIds.size(); ++slot) {
            if (CanFillCollectionSlot(user, entry.second, slot)) {
                return true;
            }
        }
        return false;
    });
}

// The filled test comes first, so a filled slot gives that notice even when no item is at hand. A
// group without saved data goes straight to the second test.
std::optional<Refusal> FindInsertOpenRefusal(const UserData& user, const CollectionTable& row, size_t slot,
                                             bool isPossibleInsert) {
    const CollectionData* group = user.dicCollectionDatas.Find(row.collectionGroupId);
    if (group && IsCollectionSlotFilled(*group, slot)) {
        return Refusal{TextId::SlotAlreadyFilled};
    }
    if (!isPossibleInsert) {
        return Refusal{TextId::NoItemToInsert};
    }
    return std::nullopt;
}

ItemList FindInsertCandidates(const UserData& user, const CollectionTable& row, size_t slot) {
    ItemList candidates;
    const std::optional<SlotNeed> need = FindNeed(row, slot);
    for (const ItemPtr& item : user.liItemDatas) {
        // A slot without a need matches nothing, so the list comes back empty. Grade and level are
        // left to FindCandidateRefusal.
        if (need && item->itemId == need->itemId && IsFree(*item)) {
            candidates.push_back(item);
        }
    }
    return candidates;
}

std::optional<Refusal> FindCandidateRefusal(const ItemData& item, const CollectionTable& row, size_t slot) {
    const std::optional<SlotNeed> need = FindNeed(row, slot);
    if (!need || item.grade < need->grade) {
        return Refusal{TextId::GradeTooLow};
    }
    if (item.grade == need->grade && item.itemLevel < need->level) {
        return Refusal{TextId::LevelTooLow};
    }
    return std::nullopt;
}

void UnlockCandidate(UserData& user, const ItemPtr& item) {
    item->isLock = false;
    user.SetInventoryData(true,
                          LogCategory::EquipUpdate(eLogCategory::CollectionInsert, eLogCategory::EquipmentUnLock,
                                                   LogCategory::GetLogItems(item)),
                          LogCategory::GetEquipName(item->itemId));
}

bool InsertIntoCollection(UserData& user, const CollectionTable& row, size_t slot, const ItemPtr& item) {
    SaveTogether together(user);
    CollectionData* group = user.dicCollectionDatas.Find(row.collectionGroupId);
    // The group is tested before the erase runs, so a missing group leaves the bag whole. The
    // erase gives the number removed, and 0 means the item was not in the bag.
    if (!group || std::erase(user.liItemDatas, item) == 0) {
        return false;
    }
    if (group->liInsertCounts.size() <= slot) {
        // New entries start at 0: a single count of 1 grows to 1, 0, 0 for slot 2, which is then
        // raised.
        group->liInsertCounts.resize(slot + 1);
    }
    group->liInsertCounts[slot] += 1;
    user.SetInventoryData(true,
                          LogCategory::EquipRemove(eLogCategory::CollectionInsert, eLogCategory::CollectionInsertItem,
                                                   LogCategory::GetLogItems(item)),
                          LogCategory::GetEquipName(item->itemId));
    user.SetCollectionData(true);
    return true;
}

} // namespace varnok

#pragma once

#include <array>
#include <optional>
#include <set>
#include <utility>

#include "rules/Refusal.h"
#include "state/records/ItemData.h"

namespace varnok {

class UserData;
struct CollectionData;
struct CollectionTable;

// The collection book: a group's slots are filled one by one, each with an owned item that is worn by no style, and a
// group with every slot filled adds its bonus. The book asks three different questions of the bag, each below.

bool IsCollectionSlotFilled(const CollectionData& group, size_t slot);
int CountFilledCollectionSlots(const CollectionData& group);
bool IsCollectionComplete(const CollectionTable& row, const CollectionData& group);

/// The look of a row's slot: any free item of the id makes it look fillable, whatever its grade and level.
bool HasFreeItemOfId(const UserData& user, int itemId);

/// The tab marks and the lobby badge: an empty slot and a free item that meets its grade and level.
bool CanFillCollectionSlot(const UserData& user, const CollectionTable& row, size_t slot);

/// The book's marks for the grade tab in view. The weapon marks follow the slot's grade, not the group's tab.
struct CollectionMarks {
    static constexpr std::array<std::string_view, 4> kWeapons = {"Sword", "Axe", "Spear", "Mace"};

    std::set<int> gradeTabs; ///< By grade category.
    std::array<bool, kWeapons.size()> weapons{};
};
CollectionMarks FindCollectionMarks(const UserData& user, int currentGradeCategory);
/// Whether any slot of any group can be filled now.
bool IsCollectionBadgeLit(const UserData& user);

/// The insert button of the item's page: nothing when the choice of an item may open.
std::optional<Refusal> FindInsertOpenRefusal(const UserData& user, const CollectionTable& row, size_t slot,
                                             bool isPossibleInsert);
/// The free items of the slot's id, locked ones too, in the bag's order.
ItemList FindInsertCandidates(const UserData& user, const CollectionTable& row, size_t slot);
/// A tapped candidate: a higher grade is taken at any level, the same grade from the slot's level on.
std::optional<Refusal> FindCandidateRefusal(const ItemData& item, const CollectionTable& row, size_t slot);
/// A locked candidate is unlocked on its own, and saved; it is not chosen by this.
void UnlockCandidate(UserData& user, const ItemPtr& item);

/// The one candidate that is ticked.
class InsertChoice {
public:
    /// Gives the candidate that must lose its tick, if any.
    ItemPtr Tick(const ItemPtr& item) { return std::exchange(chosen, item); }
    /// Unticking forgets the choice.
    void Untick() { chosen = nullptr; }
    const ItemPtr& Chosen() const { return chosen; }

private:
    ItemPtr chosen;
};

/// Gives the item up for the slot: saves the bag and the book together. False, with nothing changed, for an item that
/// has left the bag.
bool InsertIntoCollection(UserData& user, const CollectionTable& row, size_t slot, const ItemPtr& item);

} // namespace varnok

#pragma once

#include <functional>

#include "rules/items/MaterialFilter.h"
#include "state/records/ItemData.h"

namespace varnok {

class UserData;

/// What the automatic choice of an upgrade screen may take: the filter the player ticked, and the lowest star grade.
struct MaterialChoice {
    eMaterialSetting filter = eMaterialSetting::LevelUpgradeSetting;
    int minGrade = 0;
};

/// Whether the chosen materials already give all that the target can take.
using MaterialsEnough = std::function<bool(const ItemList& chosen)>;

/// Whether an item may be used up for the target at all: free, unlocked, and not the target itself.
bool IsSpareItem(const ItemData& item, const ItemData& target);

/// Walks the whole bag in its stored order, every bag and main type, and takes each spare item of at least the
/// lowest grade whose rarity and stars are ticked in the filter, as the bulk sale does, until `isEnough` holds. The
/// item that makes it hold is taken, so the last one may overshoot.
ItemList ChooseMaterials(const UserData& userData, const ItemData& target, const MaterialChoice& choice,
                         const MaterialsEnough& isEnough);

} // namespace varnok

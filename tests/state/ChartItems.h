#pragma once

#include "rules/items/MaterialFilter.h"
#include "state/UserData.h"

namespace varnok {

// Items of the built charts. An item's thousands are its kind (1 sword, 2 axe, 5 armour, 6 shoes), its hundreds its
// rarity (1 common to 5 legendary); the legendary sword 1501 is a piece of set 1.
inline constexpr int kCommonSword = 1100;
inline constexpr int kEpicSword = 1300;
inline constexpr int kHeroSword = 1400;
inline constexpr int kLegendSword = 1501;
inline constexpr int kCommonAxe = 2100;
inline constexpr int kCommonArmor = 5100;
inline constexpr int kCommonShoes = 6100;
inline constexpr int kRareShoes = 6200;

// Costumes of the built charts, which the wardrobe lists by id: the first one, worn on the sword; one for 20,000 gold;
// the fourth, of ten adverts; one for 1,000 gems.
inline constexpr int kFirstCostume = 100;
inline constexpr int kGoldCostume = 200;
inline constexpr int kAdvertCostume = 400;
inline constexpr int kGemCostume = 700;

/// Makes the item and puts it in the player's bag.
inline ItemPtr AddToBag(UserData& user, ItemData item) {
    ItemPtr added = MakeItem(std::move(item));
    user.AddItemData(added);
    return added;
}

/// Ticks a rarity and a star count among the materials that the purpose may take.
inline void TickMaterials(eMaterialSetting purpose, int rarity, int stars) {
    MaterialFilter{purpose}.SetTicked(MaterialFilter::Axis::Rarity, rarity, true);
    MaterialFilter{purpose}.SetTicked(MaterialFilter::Axis::Stars, stars, true);
}

} // namespace varnok

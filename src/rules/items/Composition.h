#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "net/eLogCategory.h"
#include "rules/Refusal.h"
#include "state/BattleSelection.h"
#include "state/records/ItemData.h"

// Composition: a number of unwanted items of one rarity become one new item of that rarity, for gold. The random
// way draws it from the server's box of that rarity; the chosen way lets the player pick it from a select box.

namespace varnok {

class UserData;

/// What sets the two ways apart.
struct CompositeMode {
    eInventoryState state;
    std::string_view countConst; ///< Materials needed, which is also the most that can be chosen.
    std::string_view priceConst; ///< Gold.
    eLogCategory logDesc;
    int titleText;
};

/// None for a state that is no composition.
const CompositeMode* FindCompositeMode(eInventoryState state);

int GetCompositeCount(const CompositeMode& mode);
int GetCompositePrice(const CompositeMode& mode);

/// The box of the random way and the key of the chosen way share a name: "Legend", "Hero", or "Epic" for any other
/// rarity.
std::string_view GetCompositeResultName(int rarity);
/// The title of the select box for that rarity.
int GetCompositeSelectTitle(int rarity);

/// Whether one more material may join those chosen: not beyond the count, and only of the first one's rarity.
std::optional<Refusal> FindMaterialRefusal(const CompositeMode& mode, const ItemList& chosen, const ItemData& item);
/// Lets go of the chosen materials that have left the bag meanwhile. Gives whether any went.
bool DropGoneMaterials(const UserData& user, ItemList& chosen);
/// Too few materials, or too little gold. Drop the gone materials first.
std::optional<Refusal> FindComposeRefusal(const UserData& user, const CompositeMode& mode, const ItemList& chosen);

/// Takes the materials and the gold, adds what was drawn, and saves the wallet, then the bag. The chosen way's new
/// item was added and saved by the select box, so `drawn` is empty for it.
void ApplyComposite(UserData& user, const CompositeMode& mode, const ItemList& chosen, const ItemList& drawn);

} // namespace varnok

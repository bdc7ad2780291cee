/*
 * Decides whether chosen items may be combined and carries the exchange out, for both modes in
 * kModes. A screen state picks the mode, which supplies the names of the constants for count and
 * price as well as the log entry. FindMaterialRefusal guards each addition, DropGoneMaterials and
 * then FindComposeRefusal go before the payment, and ApplyComposite relies on their result without
 * checking count or gold again.
 */
#include "rules/items/Composition.h"

#include <algorithm>

#include "data/CDataManager.h"
#include "data/TextIds.h"
#include "data/rows/EquipmentTables.h"
#include "rules/items/ItemActions.h"
#include "state/LogCategory.h"
#include "state/UserData.h"

namespace varnok {
namespace {

constexpr CompositeMode kModes[] = {
    {eInventoryState::RandomComposite, "Composit_Random_Count", "Composit_Random_Price", eLogCategory::RandomComposite,
     TextId::RandomCompositeTitle},
    {eInventoryState::SelectComposite, "Composit_Selected_Count", "Composit_Selected_Price",
     eLogCategory::SelectComposite, TextId::SelectCompositeTitle},
};

constexpr std::string_view kPriceType = "Gold";

int RarityOf(const ItemData& item) {
    const EquipmentStatTable* base = item.FindBaseTable();
    return base ? base->minGrade : 0;
}

} // namespace

// The pointer refers to an entry of the static table, so it stays valid and nobody frees it.
const CompositeMode* FindCompositeMode(eInventoryState state) {
    const auto found = std::ranges::find(kModes, state, &CompositeMode::state);
    return found == std::end(kModes) ? nullptr : found;
}

int GetCompositeCount(const CompositeMode& mode) {
    return CDataManager::GetConst(mode.countConst);
}

int GetCompositePrice(const CompositeMode& mode) {
    return CDataManager::GetConst(mode.priceConst);
}

std::string_view GetCompositeResultName(int rarity) {
    if (rarity == 5) {
        return "Legend";
    }
    return rarity == 4 ? "Hero" : "Epic";
}

int GetCompositeSelectTitle(int rarity) {
    if (rarity == 5) {
        return TextId::LegendSelectTitle;
    }
    return rarity == 4 ? TextId::HeroSelectTitle : TextId::EpicSelectTitle;
}

std::optional<Refusal> FindMaterialRefusal(const CompositeMode& mode, const ItemList& chosen, const ItemData& item) {
    // The count comes first, so a full choice is refused whatever the rarity. The first material,
    // which may have any rarity here, sets it for the rest: after one of rarity 4, one of rarity 3
    // is refused.
    if (std::ssize(chosen) >= GetCompositeCount(mode)) {
        return Refusal{TextId::CompositeFull};
    }
    if (!chosen.empty() && RarityOf(*chosen.front()) != RarityOf(item)) {
        return Refusal{TextId::CompositeOtherRarity};
    }
    return std::nullopt;
}

bool DropGoneMaterials(const UserData& user, ItemList& chosen) {
    return std::erase_if(chosen, [&user](const ItemPtr& item) { return !IsInBag(user, *item); }) > 0;
}

std::optional<Refusal> FindComposeRefusal(const UserData& user, const CompositeMode& mode, const ItemList& chosen) {
    if (std::ssize(chosen) < GetCompositeCount(mode)) {
        return Refusal{TextId::CompositeTooFew};
    }
    if (!user.coinData.IsPossiblePurchase(kPriceType, GetCompositePrice(mode))) {
        return Refusal{TextId::NotEnoughMaterialGold};
    }
    return std::nullopt;
}

void ApplyComposite(UserData& user, const CompositeMode& mode, const ItemList& chosen, const ItemList& drawn) {
    // Lives to the end of the function and so spans both saves below.
    SaveTogether together(user);
    ItemList removed;
    for (const ItemPtr& item : chosen) {
        // Only what was really in the bag gets into `removed`, so the log matches what left it; an
        // item listed twice is found and logged once.
        if (std::erase(user.liItemDatas, item) > 0) {
            removed.push_back(item);
        }
    }
    for (const ItemPtr& item : drawn) {
        user.AddItemData(item);
    }
    const std::string name = drawn.empty() ? "" : LogCategory::GetEquipName(drawn.front()->itemId);
    user.coinData.ConsumeCoin(kPriceType, GetCompositePrice(mode));
    user.SetCoinData(true, LogCategory::Log(eLogCategory::Composite, mode.logDesc), name);
    const Json removedLog = LogCategory::GetLogItems(removed);
    // With an empty `drawn` the log records a removal alone; otherwise one entry holds both the
    // new items and the used ones.
    user.SetInventoryData(true,
                          drawn.empty() ? LogCategory::EquipRemove(eLogCategory::Composite, mode.logDesc, removedLog)
                                        : LogCategory::EquipInsert(eLogCategory::Composite, mode.logDesc,
                                                                   LogCategory::GetLogItems(drawn), removedLog),
                          name);
}

} // namespace varnok

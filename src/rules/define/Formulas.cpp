/*
 * Gathers small lookups that other rules share: beginner reward rates, the outcome of an element
 * match and its damage factor, weapon speed, and the stats of each item kind. The bands and item
 * kinds are fixed tables searched from the top, where the first match wins. Nothing here changes
 * the user.
 */
#include "rules/define/Formulas.h"

#include "data/CDataManager.h"
#include "rules/stats/WornItems.h"
#include "state/UserData.h"

namespace varnok::Define {
namespace {

struct BeginnerBand {
    int belowLevel;
    float expRate;
    float coinRate;
};

// Must stay in ascending order of level, because the search stops at the first band above the
// player. The bound itself is excluded: level 19 earns experience threefold, 20 twofold, 44 one
// and a half times, and 45 the plain amount.
constexpr BeginnerBand kBeginnerBands[] = {{20, 3, 2}, {40, 2, 2}, {45, 1.5f, 1.5f}};

// The member pointer picks the column, so one search serves both rates.
float GetBeginnerRate(int level, float BeginnerBand::*rate) {
    for (const BeginnerBand& band : kBeginnerBands) {
        if (level < band.belowLevel) {
            return band.*rate;
        }
    }
    return 1;
}

bool Beats(std::string_view winner, std::string_view loser) {
    return (winner == "Rock" && loser == "Scissors") || (winner == "Scissors" && loser == "Paper") ||
           (winner == "Paper" && loser == "Rock");
}

struct ItemKind {
    std::string_view mainType;
    std::string_view subType; ///< Empty for every one.
    std::vector<std::string_view> upgradeStats;
    std::vector<std::string_view> fixedStats;
};

// Returns a reference to static data because callers hand out spans over its vectors; a copy would
// leave those spans dangling. An unknown pair gets the empty kind, hence empty spans.
const ItemKind& GetItemKind(std::string_view mainType, std::string_view subType) {
    static const ItemKind kUnknown;
    static const ItemKind kKinds[] = {
        {"Weapon", "", {"Attack"}, {"AttackSpeed", "CriticalRate", "CriticalDamage", "UpgradeCriticalRate"}},
        {"Defense", "Armor", {"Defense", "Hp"}, {}},
        {"Defense", "Shoes", {"Defense", "Mp"}, {"MoveSpeed"}},
        {"Accessory", "Necklace", {"Hp", "Mp"}, {"CriticalDamage", "UpgradeCriticalDamage"}},
        {"Accessory", "Ring", {"Attack"}, {"CriticalRate", "UpgradeCriticalRate"}},
    };
    for (const ItemKind& kind : kKinds) {
        // An empty subType in the table matches any subtype, so all weapons share one entry.
        if (kind.mainType == mainType && (kind.subType.empty() || kind.subType == subType)) {
            return kind;
        }
    }
    return kUnknown;
}

} // namespace

float GetBeginnerEXPRate(const UserData& user) {
    return GetBeginnerRate(user.playerData.level, &BeginnerBand::expRate);
}

float GetBeginnerGoldRate(const UserData& user) {
    return GetBeginnerRate(user.playerData.level, &BeginnerBand::coinRate);
}

float GetBeginnerTrainingPointRate(const UserData& user) {
    return GetBeginnerRate(user.playerData.level, &BeginnerBand::coinRate);
}

eAttributeFightState GetAttributeFight(std::string_view playerAttribute, std::string_view enemyAttribute) {
    if (Beats(playerAttribute, enemyAttribute)) {
        return eAttributeFightState::Win;
    }
    // Asks the same question with the sides swapped. Equal or unknown names beat neither way and
    // end as a draw.
    return Beats(enemyAttribute, playerAttribute) ? eAttributeFightState::Lose : eAttributeFightState::Draw;
}

// A loss mirrors a win by negating its percent: 20 gives 1.2 for a win and 0.8 for a loss. A draw
// has a percent of its own, where 0 would give a factor of 1.
float GetAttributDamageRate(eAttributeFightState attributeFightState) {
    const bool isDraw = attributeFightState == eAttributeFightState::Draw;
    const auto percent = static_cast<float>(CDataManager::GetConst(isDraw ? "Attribute_Draw" : "Attribute_Win"));
    return PercentBonus(attributeFightState == eAttributeFightState::Lose ? -percent : percent);
}

float GetWeaponAttackSpeed(const UserData& user, std::string_view currentCharacterWeaponType) {
    constexpr float kTenth = 0.1f;
    const std::optional<WornItem> weapon = FindWornItem(user, kWeaponSlot, currentCharacterWeaponType);
    // The chart holds speed in tenths, so 12 becomes a factor of 1.2.
    return weapon ? weapon->baseRow->attackSpeed * kTenth : 1;
}

std::span<const std::string_view> GetItemUpgradeStats(std::string_view itemMainType, std::string_view itemSubType) {
    return GetItemKind(itemMainType, itemSubType).upgradeStats;
}

std::span<const std::string_view> GetItemFixedStats(std::string_view itemMainType, std::string_view itemSubType) {
    return GetItemKind(itemMainType, itemSubType).fixedStats;
}

} // namespace varnok::Define

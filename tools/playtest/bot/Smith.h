#pragma once

#include "rules/items/MaterialFilter.h"
#include "state/records/ItemData.h"
#include "tools/playtest/bot/Hand.h"
#include "tools/playtest/bot/Timeline.h"

namespace varnok {

/// How freely he pays gold alone for an item's level.
enum class GoldUse {
    /// Only to top a grade off, and never below what his next skill upgrade costs.
    Spare,
    /// Whatever the wallet holds: the guide asks for the level.
    All,
};

/// Ticks every rarity and star grade of the filter panel that `button` opens, so that the automatic choice and the
/// bulk sale take anything he does not wear or lock. Then folds the panel away.
void TickEveryGrade(Hand& hand, eMaterialSetting purpose, std::string_view popup);

/// The bot at his equipment, in the bag. He wears the best of what he has, feeds the rest to what he wears, and
/// grades, limits up and rerolls it as a player would. Every action starts and ends in the lobby.
class Smith {
public:
    Smith(Playtest& game, Timeline& timeline) : game(game), hand(game), timeline(timeline) {}

    /// Puts on whatever is stronger than what he wears: weapons of his own style only.
    void WearTheBest();
    /// One visit to each worn item: a limit-up where he has the tickets, a grade-up at the top level, or a level-up
    /// with spare items and with gold. True when any item grew.
    bool Improve(GoldUse gold);

private:
    /// From the bag, with the item's panel open.
    bool LimitUp(const ItemPtr& item);
    bool GradeUp(const ItemPtr& item);
    bool LevelUp(const ItemPtr& item, GoldUse gold);
    void RerollPotentials(const ItemPtr& item);
    /// Opens the bag and taps the item's cell. False when the first page does not show it.
    bool OpenItem(const ItemPtr& item);

    Playtest& game;
    Hand hand;
    Timeline& timeline;
};

} // namespace varnok

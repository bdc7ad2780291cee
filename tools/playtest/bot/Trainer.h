#pragma once

#include "tools/playtest/bot/Hand.h"
#include "tools/playtest/bot/Lessons.h"

namespace varnok {

/// The bot in the lobby. Every action starts and ends there; `door` is the button that opens the screen.
class Trainer {
public:
    explicit Trainer(Playtest& game) : hand(game) {}

    /// Buys the most valuable lessons until he cannot pay for the best, and starts what upgrades he can.
    void TrainFreely();
    void EquipTheBest();
    void CollectUpgrades();

    // These return false, without a tap, when he cannot do it yet.
    /// Up to `count` lessons in that mind stat or skill, or in the best of the hall for the id 0.
    bool Study(std::string_view door, const Hall& hall, int id, int count);
    /// Starts the cheapest upgrade that he can pay for.
    bool Upgrade(std::string_view door, const Hall& hall);
    /// Puts the strongest force that is not in hand into an empty slot, or in the place of a weaker one.
    bool EquipForce(std::string_view door);

private:
    void Enter(std::string_view door, const Hall& hall);
    void Buy(const Lesson& lesson, bool mayBuyTen);
    bool VisitBestHall();
    void EquipFirstBuff();

    Hand hand;
};

} // namespace varnok

#pragma once

#include "tools/playtest/bot/Hand.h"

namespace varnok {

/// What a player collects in the lobby once a day or so: the mail, the login calendars, the time reward and the
/// gems for today's play. Every chore starts and ends in the lobby, and skips what is shut or has nothing to give.
class Chores {
public:
    explicit Chores(Playtest& game) : game(game), hand(game) {}

    /// All of them; returns how many rewards were taken.
    int DoAll();

    int TakeMail();
    int SignCalendars();
    int TakeTimeReward();
    int TakePlayTimeGems();

private:
    /// Opens the screen through the taps, presses the claim if it can be pressed, and closes.
    int Claim(std::initializer_list<std::string_view> way, std::string_view claim);

    Playtest& game;
    Hand hand;
};

} // namespace varnok

#pragma once

#include "shop/PackageKinds.h"
#include "tools/playtest/bot/Hand.h"

namespace varnok {

/// What a player collects in the lobby once a day or so: the mail, the login calendars, the time reward, the gems for
/// today's play, the passes' free rewards and the shop's advert. He also shops, for points and for the gems beyond a
/// reserve. Every chore starts and ends in the lobby, and skips what is shut or has nothing to give.
class Chores {
public:
    explicit Chores(Playtest& game) : game(game), hand(game) {}

    /// All of them; returns how many rewards were taken.
    int DoAll();

    int TakeMail();
    int SignCalendars();
    int TakeTimeReward();
    int TakePlayTimeGems();
    int ClaimPasses();
    /// The forge's boxes that cost nothing now: each main type's epic one-draw and advert box.
    int DrawFreeBoxes();
    /// The advert's gems, medals for spare gems, and the weekly boxes for rift points.
    int Shop();
    /// Limit-up tickets for the event's coins, while its shop is open.
    int BuyEventTickets();

private:
    /// Opens the screen through the taps, presses the claim if it can be pressed, and closes.
    int Claim(std::initializer_list<std::string_view> way, std::string_view claim);
    /// With the shop open: one of the tab's tiles, if it can be bought now. Confirms, and closes what it opens.
    int Buy(eShopCategory tab, std::string_view code);

    Playtest& game;
    Hand hand;
};

} // namespace varnok

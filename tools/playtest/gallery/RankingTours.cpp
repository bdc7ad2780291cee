#include "tools/playtest/gallery/Gallery.h"

namespace varnok {

/// The lobby's boards, and the raid's panel with its reward tiers.
void Rankings(Tour& tour) {
    Playtest& game = tour.game;
    game.Enter();
    game.BecomeVeteran();
    game.TapWhenReady("menuButton");
    tour.Open("rankButton", "rankings");
    tour.Open("rankCategory1", "rankings-battle-score");
    tour.Open("rankCategory2", "rankings-rift");
    game.Back();

    // The raid tab holds the raid board's panel.
    game.TapWhenReady("battleButton");
    game.TapWhenReady("raidCard/cardButton");
    tour.Open("rankingButton", "raid-rankings");
    tour.Open("rankRewardCategory1", "raid-rank-rewards");
    game.Back();
    game.Back();
    game.Wait(1);
}

} // namespace varnok

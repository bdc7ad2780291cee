#include "tools/playtest/gallery/Gallery.h"

namespace varnok {

/// The lobby's boards. The raid's board and its reward tiers are pictured in its tab.
void Rankings(Tour& tour) {
    Playtest& game = tour.game;
    game.Enter();
    game.BecomeVeteran();
    game.TapWhenReady("menuButton");
    tour.Open("rankButton", "rankings");
    tour.Open("rankCategory1", "rankings-battle-score");
    tour.Open("rankCategory2", "rankings-rift");
    game.Back();
}

} // namespace varnok

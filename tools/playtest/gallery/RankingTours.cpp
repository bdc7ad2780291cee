#include "data/CDataManager.h"
#include "tools/playtest/gallery/Gallery.h"
#include "widgets/rankings/RankRewardPopup.h"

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

    // The raid tab holds the panel; here it stands on its own over the lobby.
    RankRewardPopup& panel = Spawn<RankRewardPopup>(Node::Of(Layer::Popups));
    panel.SetRankPopup(CDataManager::userData(), eRankType::Rank_RaidStage);
    tour.Look("raid-rankings");
    tour.Open("rankRewardCategory1", "raid-rank-rewards");
    panel.Destroy();
    game.Wait(1);
}

} // namespace varnok

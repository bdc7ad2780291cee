#include "data/CDataManager.h"
#include "engine/Engine.h"
#include "engine/services/Preferences.h"
#include "state/UserData.h"
#include "tools/playtest/gallery/Gallery.h"

namespace varnok {
namespace {

/// The rewards of a win come in one by one.
constexpr double kRewardsSeconds = 2;

/// A veteran with room in his bag, and the first floor of each rift laid out for him to win.
void EnterForRifts(Playtest& game) {
    game.Enter();
    game.BecomeVeteran();
    PassEveryStep();
    TourPlayer().stageData.hardPossibleStage = CDataManager::dicHardStageTable.Count();
    TourPlayer().purchaseData.inventoryBagCount += 2;
    MakeWinnable(CDataManager::dicRiftStageTable.At(1));
    MakeWinnable(CDataManager::dicRiftHardStageTable.At(1));
}

} // namespace

/// Both rifts: the tab, the prices, a sweep, a win, and the deep rift's legend draw.
void Rifts(Tour& tour) {
    EnterForRifts(tour.game);
    UserData& user = TourPlayer();
    user.stageData.riftPossibleStage = 3;
    user.coinData.SetCurrentCoin("RiftStageTicket", 3);
    user.coinData.SetCurrentCoin("DemonSoul", 500);
    Prefs().SetInt("Selected_RiftStage", 2);
    tour.Walk({
        stop::Tap("battleButton"),
        stop::Open("riftCard/cardButton", "rift"),
        stop::Open("stepOpenButton", "rift-prices"),
        stop::Tap("stepCloseButton"),
        stop::Sweep("fastClearButton", "rift-sweep"),
        stop::Tap("leftStageButton"),
        stop::Tap("battleStartButton"),
    });
    Await(tour, "RiftStageClearPopup", "rift-victory", kRewardsSeconds);
    tour.Walk({stop::Tap("lobbyButton"), stop::Lobby()});

    TourPlayer().coinData.SetCurrentCoin("RiftHardStageTicket", 2);
    TourPlayer().gachaRewardUserData.riftHardStageChargingCount =
        CDataManager::GetConst("Legend_Per_RiftHardStageTicket");
    Prefs().SetInt("Selected_RiftHardStage", 1);
    tour.Walk({
        stop::Tap("battleButton"),
        stop::Open("riftHardCard/cardButton", "rift-hard"),
        stop::Tap("claimButton"),
    });
    Await(tour, "ItemGachaOpenPopup", "rift-hard-draw", kRewardsSeconds);
    tour.Walk({stop::Back(), stop::Back(), stop::Tap("battleStartButton")});
    Await(tour, "RiftHardStageClearPopup", "rift-hard-victory", kRewardsSeconds);
    tour.Walk({stop::Tap("lobbyButton"), stop::Lobby()});
}

/// The trip's chapters and the stops of the current one.
void Trip(Tour& tour) {
    EnterForRifts(tour.game);
    TourPlayer().stageData.tripPossibleStage = 14;
    tour.Walk({
        stop::Tap("battleButton"),
        stop::Open("tripCard/cardButton", "trip"),
        stop::Open("TripChapter[1]/chapterButton", "trip-chapter"),
        stop::Tap("TripStage[1]/stageButton"),
    });
    tour.Look("trip-stop");
}

} // namespace varnok

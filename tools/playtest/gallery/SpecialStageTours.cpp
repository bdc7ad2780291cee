#include "data/CDataManager.h"
#include "engine/Engine.h"
#include "engine/services/Preferences.h"
#include "state/UserData.h"
#include "tools/playtest/gallery/Gallery.h"

namespace varnok {
namespace {

constexpr double kBattleSeconds = 400;

UserData& User() {
    return CDataManager::userData();
}

void AwaitShown(Tour& tour, std::string_view path, std::string_view name) {
    tour.game.WaitFor(
        path, [&] { return tour.game.Screen().IsVisible(path); }, kBattleSeconds);
    tour.game.Wait(2); // The rewards come in one by one.
    tour.Look(name);
}

/// A veteran with room in his bag, and the first floor of each rift laid out for him to win.
void EnterForRifts(Playtest& game) {
    game.Enter();
    game.BecomeVeteran();
    User().guideMissionData.guideMissionNumber = CDataManager::dicGuideMissionTable.Count() + 1;
    User().playerData.level = CDataManager::dicLevelTable.Count();
    User().stageData.hardPossibleStage = CDataManager::dicHardStageTable.Count();
    User().purchaseData.inventoryBagCount += 2;
    for (StageTable* row : {static_cast<StageTable*>(&CDataManager::dicRiftStageTable.At(1)),
                            static_cast<StageTable*>(&CDataManager::dicRiftHardStageTable.At(1))}) {
        std::ranges::fill(row->liEnemyHps, 1);
    }
}

} // namespace

/// Both rifts: the tab, the prices, a sweep, a win, and the deep rift's legend draw.
void Rifts(Tour& tour) {
    Playtest& game = tour.game;
    EnterForRifts(game);
    User().stageData.riftPossibleStage = 3;
    User().coinData.SetCurrentCoin("RiftStageTicket", 3);
    User().coinData.SetCurrentCoin("DemonSoul", 500);
    Prefs().SetInt("Selected_RiftStage", 2);
    game.TapWhenReady("battleButton");
    tour.Open("riftCard/cardButton", "rift");
    tour.Open("stepOpenButton", "rift-prices");
    game.TapWhenReady("stepCloseButton");
    game.TapWhenReady("fastClearButton");
    game.Wait(1.5); // The rewards come in one by one.
    tour.LookAndLeave("rift-sweep");
    game.TapWhenReady("leftStageButton");
    game.TapWhenReady("battleStartButton");
    AwaitShown(tour, "RiftStageClearPopup", "rift-victory");
    game.TapWhenReady("lobbyButton");
    game.Enter();

    User().coinData.SetCurrentCoin("RiftHardStageTicket", 2);
    User().gachaRewardUserData.riftHardStageChargingCount = CDataManager::GetConst("Legend_Per_RiftHardStageTicket");
    Prefs().SetInt("Selected_RiftHardStage", 1);
    game.TapWhenReady("battleButton");
    tour.Open("riftHardCard/cardButton", "rift-hard");
    game.TapWhenReady("claimButton");
    AwaitShown(tour, "ItemGachaOpenPopup", "rift-hard-draw");
    game.Back();
    game.Back();
    game.TapWhenReady("battleStartButton");
    AwaitShown(tour, "RiftHardStageClearPopup", "rift-hard-victory");
    game.TapWhenReady("lobbyButton");
    game.Enter();
}

/// The trip's chapters and the stops of the current one.
void Trip(Tour& tour) {
    Playtest& game = tour.game;
    EnterForRifts(game);
    User().stageData.tripPossibleStage = 14;
    game.TapWhenReady("battleButton");
    tour.Open("tripCard/cardButton", "trip");
    tour.Open("TripChapter[1]/chapterButton", "trip-chapter");
    game.TapWhenReady("TripStage[1]/stageButton");
    tour.Look("trip-stop");
}

} // namespace varnok

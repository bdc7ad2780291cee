#include "core/CTimeManager.h"
#include "core/popups/CPopupManager.h"
#include "core/scenes/CSceneManager.h"
#include "data/CDataManager.h"
#include "rules/LobbyRefresh.h"
#include "state/UserData.h"
#include "tools/playtest/gallery/Gallery.h"

namespace varnok {

/// A veteran halfway through the stage passes, with some rewards claimed, and with coins for the event shop.
void Passes(Tour& tour) {
    Playtest& game = tour.game;
    game.Enter();
    game.BecomeVeteran();
    UserData& user = CDataManager::userData();
    user.playerData.level = 45;
    user.stageData.normalPossibleStage = 140;
    for (const int step : {5, 10, 15}) {
        user.dicStagePassDatas[step].isFreePassGainState = true;
    }
    CSceneManager::Instance().ChangeScene(eScene::LobbyScene);
    game.Wait(2);
    game.Enter();
    tour.Open("stagePassIcon", "passes");
    tour.Open("passSubButton2", "passes-third");
    // Each category heads its tracks with its own medallions.
    tour.Open("categoryButton1", "passes-rift");
    tour.Open("categoryButton2", "passes-deep-rift");
    tour.Open("categoryButton3", "passes-level");
    game.Back();
    user.coinData.SetCurrentCoin("Event_GoldDragon", 4'200);
    user.dicEventLimitDatas["Event_GoldDragon"][5].eventLimitCount = 0;
    tour.Visit("eventShopIcon", "event-shop");

    // Nothing sells the daily gems yet: the lobby's icon shows a subscription written into the record.
    constexpr std::string_view kSubscription = "flatrate_gem_33000";
    user.dicPurchaseLimitDatas.At(kSubscription).productEndDateTime = CTimeManager::Now().AddDays(2.9);
    LobbyRefresh::actUpdateLobbyInfo();
    tour.Look("lobby-daily-gem");
    tour.Visit("lobbyDailyGemPackage/iconButton", "daily-gem");
}

} // namespace varnok

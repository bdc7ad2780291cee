/*
 * Carries the player from a login to the lobby. The login event starts the chart download and,
 * beside it, a coroutine that waits for the charts, synchronises the time, loads the player's
 * tables one by one, starts the session and changes the scene. Each stage relies on the one before
 * it. The object outlives scene changes, and its last coroutine goes on checking the session while
 * the game runs.
 */
#include "app/LoadDriver.h"

#include "core/CTimeManager.h"
#include "core/popups/CPopupManager.h"
#include "core/popups/LoadingPopup.h"
#include "core/scenes/CSceneManager.h"
#include "data/CDataManager.h"
#include "data/TextIds.h"
#include "engine/Engine.h"
#include "engine/services/Device.h"
#include "net/ZRNetManager.h"
#include "net/charts/ChartDownloader.h"
#include "platform/Heartbeat.h"
#include "protocol/TableNames.h"
#include "rules/preferences/GameCache.h"
#include "rules/ranking/CRankManager.h"
#include "state/UserData.h"

namespace varnok {
namespace {

bool AreChartsLoaded() {
    // Compared with "at least", so a count that overshoots the maximum cannot leave the wait
    // hanging.
    return CDataManager::Instance()->loadedTableCount() >= CDataManager::tableMaxCount();
}

/// No request is outstanding, and none has left a popup for the player to answer.
bool IsLinkQuiet() {
    return !Engine::Instance().IsInputLocked() && !CPopupManager::Instance().IsOpenServerPopup();
}

} // namespace

void LoadDriver::GetTableData() {
    OpenPopup<LoadingPopup>().SetTableLoadingPopup(CDataManager::GetStrDefTableLocale(BuiltinId::CheckingData));
    Add<ChartDownloader>().DownloadTable();
    // Called at once, not when the download ends: the coroutine it starts does the waiting.
    InitUserData();
}

void LoadDriver::OnCreated() {
    KeepAcrossScenes();
    // The blank player is in place before the login can arrive, since the loading stages fill the
    // object that userData() returns.
    CDataManager::SetUserData(std::make_shared<UserData>());
    ZRNetManager::loggedIn.Add(*this, [this] { GetTableData(); });
}

void LoadDriver::InitUserData() {
    CDataManager::Instance()->userDataMaxCount = CDataManager::getUserDataTableCounts();
    Start(SetUserDataAsync());
}

Routine LoadDriver::SetUserDataAsync() {
    // Both conditions must hold together. A chart request that failed leaves its popup open, and
    // the load stays here until that is gone.
    const auto areChartsLoaded = [] { return AreChartsLoaded() && IsLinkQuiet(); };
    co_await Until(areChartsLoaded);

    // The loaders erase what has expired, and must not judge that by the device's clock.
    const Future<DateTime> synchronised = CTimeManager::Instance().UpdateServerTime();
    co_await synchronised;

    for (const std::string_view name : kUserDataTableNames) {
        const std::string table(name);
        // The tables load in the order of the list, each one finished before the next is asked
        // for. One that fails ends the coroutine, so no session starts on partial data.
        const bool isLoaded = co_await CDataManager::userData().SetDataInfoCoroutine(table, false);
        if (!isLoaded) {
            co_return;
        }
    }
    StartSession();

    // The popup of a request that failed during the fade would go with the title, unanswered.
    const auto isLinkQuiet = [] { return IsLinkQuiet(); };
    co_await Until(isLinkQuiet);
    // Closes the loading popup with any others before the lobby replaces the title.
    CPopupManager::Instance().CloseAllPopups();
    CSceneManager::Instance().ChangeScene(eScene::LobbyScene);
}

// Runs once all the tables are in. The load is marked as finished and the count set to its full
// value before the managers, which work on the loaded player, are initialised.
void LoadDriver::StartSession() {
    UserData& user = CDataManager::userData();
    user.SetOnLoadFinish();
    CDataManager::Instance()->loadedUserDataCount = CDataManager::getUserDataTableCounts();
    user.InitUserData(Device::UniqueIdentifier());
    CTimeManager::Instance().InitTimeManager();
    CRankManager::Instance().InitRank();
    Start(InitServerVerification());
    InitGameCacheData();
}

Routine LoadDriver::InitServerVerification() {
    while (true) {
        CheckServerVerification();
        // The answer is not awaited, so a slow one does not delay the next round. The first round
        // runs at once, and later ones follow at the interval in real seconds.
        CTimeManager::Instance().UpdateServerTime();
        co_await RealSeconds(ZRNetManager::ServerVerificationInterval);
    }
}

} // namespace varnok

/*
 * Runs a loop that probes the content server while a player is signed in and counts the failures
 * in a row. A failure shows a short toast, and the one that brings the count to MaxDisconnectCount
 * shows the quit popup and sets a flag on the popup manager. The loop tests that flag before each
 * pass, so the popup also ends the probing.
 */
#include "net/NetworkCheck.h"

#include "core/popups/CPopupManager.h"
#include "core/popups/CommonTextPopup.h"
#include "core/popups/ServerEventPopup.h"
#include "data/CDataManager.h"
#include "data/TextIds.h"
#include "engine/Engine.h"
#include "engine/services/Device.h"
#include "engine/services/HttpClient.h"
#include "net/ZRNetManager.h"

namespace varnok {
namespace {

constexpr std::chrono::seconds kProbeTimeout{15};
constexpr float kNoticeSeconds = 2;

bool HasGivenUp() {
    const CPopupManager* popups = CPopupManager::FindInstance();
    return popups && popups->isNetDisconnect;
}

Future<HttpResponse> Probe() {
    const Future<HttpResponse> response;
    Engine::Instance().Http().Head(ZRNetManager::CDN_URL(), kProbeTimeout, response.Setter());
    return response;
}

} // namespace

void NetworkCheck::ShowDisconnectPopup() const {
    CPopupManager* popups = CPopupManager::FindInstance();
    if (!popups) {
        return;
    }
    // With a limit of 99, failures 1 to 98 in a row give the toast and the 99th gives the popup.
    if (disconnectCount < MaxDisconnectCount) {
        ShowToast(CDataManager::GetStrDefTableLocale(BuiltinId::ConnectionUnstable), kNoticeSeconds,
                  eCommonTextPopupType::ClickUnlockType_SizeSmall);
        return;
    }
    CGameUtils::ShowServerErrPopup(CDataManager::GetStrDefTableLocale(BuiltinId::ConnectionLost),
                                   ServerErrorAction::Quit);
    popups->isNetDisconnect = true;
}

Routine NetworkCheck::CheckNetwork() {
    while (!HasGivenUp()) {
        const PlatformIdentity identity = ZRNetManager::actGetIdentity();
        // While nobody is signed in, no probe is sent and the count stays as it was; one good
        // probe sets it back to 0.
        if (identity.isSetup && identity.IsSigned()) {
            const HttpResponse response = co_await Probe();
            bDisconnect = !response.Succeeded() || !Device::IsNetworkReachable();
            disconnectCount = bDisconnect ? disconnectCount + 1 : 0;
            if (bDisconnect) {
                ShowDisconnectPopup();
            }
        }
        co_await RealSeconds(static_cast<float>(checkInterval));
    }
}

} // namespace varnok

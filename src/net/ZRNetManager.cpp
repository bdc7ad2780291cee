/*
 * Decides where requests go, fills in what they must carry, and keeps the input locked while some
 * are under way. An address comes from an override if there is one, else from the built-in server;
 * overrides are kept in the preferences together with the content server that chose them. Request
 * and RequestAsync both pass through MakeForm, which adds request id, save order and user fields,
 * and then hand the form to the transport. The transport calls IssueRequestId and
 * OnRequestCompleted around each attempt. UseServer drops the overrides in memory, so it belongs
 * before InitializeOnLoad, which loads them.
 */
#include "net/ZRNetManager.h"

#include "base/JsonValueExtention.h"
#include "base/Settings.h"
#include "base/Text.h"
#include "core/CTimeManager.h"
#include "core/popups/CPopupManager.h"
#include "core/popups/LoadingPopup.h"
#include "data/CDataManager.h"
#include "data/TextIds.h"
#include "engine/Engine.h"
#include "engine/services/Device.h"
#include "engine/services/Preferences.h"
#include "net/Backend.h"
#include "net/RequestIds.h"
#include "net/Transport.h"
#include "protocol/SaveTerms.h"
#include "protocol/ServerPaths.h"

namespace varnok {
namespace {

constexpr std::string_view kOVERRIDE_SERVER_URL = "OVERRIDE_SERVER_URL";
constexpr std::string_view kOVERRIDE_CDN_URL = "OVERRIDE_CDN_URL";
/// The built-in content server whose selection file chose the stored overrides.
constexpr std::string_view kOverrideSource = "OVERRIDE_SOURCE";

// Without its leading slash, so that SetServerUrl can append it to an address that ends with one.
constexpr std::string_view kCommandScript = ServerPaths::kCommands.substr(1);

std::string WithScheme(std::string url) {
    return Contains(url, "://") ? url : "https://" + url;
}

bool AreStoredOverridesOurs() {
    return Prefs().GetString(kOverrideSource) == ZRNetManager::CDN_URL_PRODUCT();
}

void StoreOverride(std::string_view key, std::string_view url) {
    // Overrides chosen under another content server are deleted as a pair; otherwise the new
    // address could end up beside an old one from elsewhere.
    if (!AreStoredOverridesOurs()) {
        Prefs().DeleteKey(kOVERRIDE_SERVER_URL);
        Prefs().DeleteKey(kOVERRIDE_CDN_URL);
        Prefs().SetString(kOverrideSource, ZRNetManager::CDN_URL_PRODUCT());
    }
    Prefs().SetString(key, url);
    Prefs().Save();
}

std::optional<std::string> StoredOverride(std::string_view key) {
    return AreStoredOverridesOurs() && Prefs().HasKey(key) ? std::optional(Prefs().GetString(key)) : std::nullopt;
}

void SetIfMissing(Json& data, std::string_view key, Json value) {
    if (!data.Contains(key)) {
        data.Set(key, std::move(value));
    }
}

void RequestServerTime(CTimeManager::TimeCallback callback) {
    Backend::Utils.GetServerTime([callback = std::move(callback)](const BackendReturnObject& reply) {
        const Json* value = FindReturnValue(reply);
        // A reply without a value still reaches the callback, as DateTime::None().
        callback(value ? DateTime::Parse(SafeGetString(*value, "utcTime")) : DateTime::None());
    });
}

} // namespace

void ZRNetManager::UseServer(std::string_view origin) {
    // Final slashes go, as kCommands brings its own: "HOST:8080//" becomes "HOST:8080" behind the
    // scheme. An origin of slashes alone leaves an empty text, since npos + 1 is 0.
    serverOrigin = WithScheme(std::string(origin.substr(0, origin.find_last_not_of('/') + 1)));
    OVERRIDE_SERVER_URL.reset();
    OVERRIDE_CDN_URL.reset();
}

std::string ZRNetManager::SERVER_URL_PRODUCT() {
    return serverOrigin ? *serverOrigin + std::string(ServerPaths::kCommands) : Settings::Get().serverUrl;
}

std::string ZRNetManager::CDN_URL_PRODUCT() {
    return serverOrigin ? *serverOrigin + std::string(ServerPaths::kContentRoot) : Settings::Get().cdnUrl;
}

std::string ZRNetManager::SERVER_URL() {
    return OVERRIDE_SERVER_URL.value_or(SERVER_URL_PRODUCT());
}

std::string ZRNetManager::CDN_URL() {
    return OVERRIDE_CDN_URL.value_or(CDN_URL_PRODUCT());
}

std::string ZRNetManager::SetServerUrl(std::string url) {
    url = WithScheme(std::move(url));
    // An address that names the script already is kept; "HOST/" gets the script alone and "HOST"
    // gets it with a slash.
    if (!url.ends_with(kCommandScript)) {
        url += url.ends_with('/') ? kCommandScript : ServerPaths::kCommands;
    }
    OVERRIDE_SERVER_URL = url;
    StoreOverride(kOVERRIDE_SERVER_URL, url);
    return url;
}

std::string ZRNetManager::SetCdnUrl(std::string url) {
    OVERRIDE_CDN_URL = url;
    StoreOverride(kOVERRIDE_CDN_URL, url);
    return url;
}

void ZRNetManager::InitializeOnLoad() {
    OVERRIDE_SERVER_URL = StoredOverride(kOVERRIDE_SERVER_URL);
    OVERRIDE_CDN_URL = StoredOverride(kOVERRIDE_CDN_URL);
}

// Fields that the caller set win. Login and DeleteAccount rely on this for "hid" and "did", which
// may differ from those of the current identity.
Json ZRNetManager::SetUserId(Json jsonData) {
    const PlatformIdentity identity = actGetIdentity();
    SetIfMissing(jsonData, "usn", CDataManager::usn());
    SetIfMissing(jsonData, "hid", identity.playerId);
    SetIfMissing(jsonData, "did", identity.deviceId);
    return jsonData;
}

// Made once, with the request, so that every attempt of it carries the same.
HttpForm ZRNetManager::MakeForm(const ZRNetAPI& cmd, std::optional<Json> data) {
    HttpForm form = {{"request", cmd.ToString()}};
    // Without data there is no "data" part, so neither ids nor user fields are sent.
    if (!data) {
        return form;
    }
    if (CarriesRequestId(cmd, *data)) {
        SetIfMissing(*data, kRequestIdField, MakeRequestId());
    }
    if (IsSave(cmd) && !data->Contains(kSaveOrderField)) {
        // Counted when the form is made, not when it is sent: the first save after a login carries
        // "1", the next "2", and a later attempt keeps its number.
        data->Set(kSaveOrderField, std::to_string(++m_saveCount));
    }
    form.emplace_back("data", SetUserId(std::move(*data)).Dump());
    return form;
}

BackendReturnObject ZRNetManager::Request(const ZRNetAPI& cmd, std::optional<Json> data) {
    // Runs before the form is made, so a save it sends gets an earlier number than this request.
    actBeforeBlockingRequest();
    return PostBlocking(*this, cmd, MakeForm(cmd, std::move(data)));
}

BackendRequestAsyncOperation ZRNetManager::RequestAsync(const ZRNetAPI& cmd, std::optional<Json> data,
                                                        BackendCallback callback, bool ignoreError) {
    return PostAsync(*this, cmd, MakeForm(cmd, std::move(data)), std::move(callback), ignoreError);
}

int ZRNetManager::IssueRequestId() {
    m_requestIdList.push_back(++_requestId);
    if (!inputLock) {
        inputLock = Engine::Instance().LockInput();
    }
    return _requestId;
}

void ZRNetManager::OnRequestCompleted(int requestId) {
    std::erase(m_requestIdList, requestId);
    // The lock goes with the last id: when 1 and 2 overlap, the end of one of them leaves the
    // input locked.
    if (m_requestIdList.empty()) {
        inputLock.reset();
    }
}

Routine ZRNetManager::InitializeCoroutine() {
    const Weak<LoadingPopup> popup = OpenPopup<LoadingPopup>();
    popup->SetLoadingText(CDataManager::GetStrDefTableLocale(BuiltinId::PleaseWait));
    SendQueue::StartSendQueue();
    co_await NextFrame();
    // The popup may have gone during the frame; the weak pointer tells.
    if (popup) {
        popup->CloseThis();
    }
}

BackendRequestAsyncOperation ZRNetManager::Login(const PlatformIdentity& playerInfo) {
    Json data = Json::Object({
        {"appid", playerInfo.appId},
        {"hid", std::to_string(playerInfo.playerId)},
        {"did", playerInfo.deviceId},
        {"sk", playerInfo.playerToken},
        {"subtoken", playerInfo.subToken},
        {"sysid", Device::UniqueIdentifier()},
        {"countryCode", playerInfo.countryCode},
        {"corvexZone", ToUpper(playerInfo.zone)},
        {"os", Device::PlatformName()},
        {"os_detail", Device::OperatingSystem()},
    });
    return RequestAsync(ZRNetAPI::GM_LOGIN, std::move(data), [this](const BackendReturnObject& reply) {
        const Json* value = FindReturnValue(reply);
        const Json* row = value ? value->Find("row") : nullptr;
        // Without a session nothing is changed: the user id and save count stay, and loggedIn is
        // not raised.
        if (!row) {
            Backend::Utils.ShowServerErrPopup(UnusableReply("The login reply holds no session"));
            return;
        }
        CDataManager::SetUserId(*row);
        m_saveCount = 0; // The server counts each login's saves afresh.
        // Raised last, so that listeners find the new user id, and their saves count from 1.
        loggedIn();
    });
}

BackendRequestAsyncOperation ZRNetManager::DeleteAccount(std::string_view appid, std::string_view hid,
                                                         std::string_view did, std::string_view sk,
                                                         std::string_view corvexZone, BackendCallback callback) {
    Json data = Json::Object({{"appid", appid}, {"hid", hid}, {"did", did}, {"sk", sk}, {"corvexZone", corvexZone}});
    return RequestAsync(ZRNetAPI::GM_LEAVE, std::move(data), std::move(callback));
}

void ZRNetManager::OnCreated() {
    KeepAcrossScenes();
    CTimeManager::actRequestServerTime.Set(*this, RequestServerTime);
}

} // namespace varnok

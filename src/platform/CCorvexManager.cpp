#include "platform/CCorvexManager.h"

#include "base/Text.h"
#include "core/scenes/CSceneManager.h"
#include "engine/Engine.h"
#include "engine/services/HttpClient.h"
#include "engine/services/Preferences.h"
#include "net/ZRNetManager.h"
#include "platform/CAdManager.h"
#include "platform/CApplicationManager.h"
#include "platform/ChatAddressSettings.h"
#include "protocol/ServerPaths.h"

namespace varnok {
namespace {

constexpr std::string_view kSentEventPrefix = "SENTEVENT_";

Future<HttpResponse> Fetch(std::string url) {
    const Future<HttpResponse> response;
    Engine::Instance().Http().Get(std::move(url), ZRNetManager::DEFAULT_TIMEOUT_GET, response.Setter());
    return response;
}

void SendOncePerInstallation(const CCorvexManager::AnalyticsEvent& event) {
    const std::string key = std::string(kSentEventPrefix) + event.ToString();
    if (!Prefs().HasKey(key)) {
        CCorvexManager::SendAnalyticsEvent(event);
        Prefs().SetInt(key, 1);
        Prefs().Save();
    }
}

void OnRefusedByServer(StatusCode code) {
    if (code == StatusCode::Unauthorized) {
        CCorvexManager::Logout(false);
    } else if (code == StatusCode::Maintenance) {
        CCorvexManager::CheckMaintenance();
    } else if (code == StatusCode::Barred) {
        CCorvexManager::CheckBlacklist();
    }
}

} // namespace

void CCorvexManager::Initialize(SdkOptions options) {
    IsSetup = false;
    IsAutoSignIn = true;
    NeedShowSignIn = false;
    m_playerInfo.reset();
    m_timezoneData.reset();
    m_selectedQdm.reset();

    if (options.serverAddress.ends_with('/')) {
        options.serverAddress.pop_back();
    }
    const SdkBridge& bridge = Engine::Instance().Kept().Add<SdkBridge>(std::move(options));
    ZRNetManager::actGetIdentity.Set(bridge, Identity);
    ZRNetManager::actRefused.Set(bridge, OnRefusedByServer);
    CSceneManager::actCheckMaintenance.Set(bridge, [] {
        if (IsSetup) {
            CheckMaintenance();
        }
    });
}

void CCorvexManager::OnCreated() {
    KeepAcrossScenes();
    ListenForAnalytics();
}

Routine CCorvexManager::SetupCoroutine(bool isRestart) {
    Sdk().Configuration().useLog = false;
    Sdk().Configuration().zone = SdkZone::REAL;
    co_await LookUpTimezone();
    co_await SelectServer();
    Sdk().Configuration().serverId = QdmContainer::ServerIdOf(m_selectedQdm);
    SetGameLanguage(CApplicationManager::GetLangCode());
    if (!isRestart) {
        co_await SetUpAccounts();
    }
    co_await ShowPushesInForeground();

    const Future<bool> maintenanceChecked;
    CheckMaintenance([maintenanceChecked] { maintenanceChecked.Set(true); });
    co_await maintenanceChecked;
    if (!isRestart) {
        CAdManager::InitializeAdKit();
    }
}

void CCorvexManager::CheckMaintenance(Action callback) {
    Sdk().CheckMaintenance([callback = std::move(callback)](const SdkAnswer<>&) { RunIfSet(callback); });
}

void CCorvexManager::SetGameLanguage(std::string_view langCode) {
    Sdk().Configuration().gameLanguage = langCode;
}

void CCorvexManager::UpdateGameLanguage(std::string_view langCode) {
    SetGameLanguage(langCode);
    Sdk().NotifyLanguageChanged();
}

PlatformIdentity CCorvexManager::Identity() {
    PlatformIdentity identity;
    identity.isSetup = IsSetup;
    identity.appId = Sdk().Configuration().appId;
    identity.zone = ToName(Sdk().Configuration().zone);
    identity.countryCode = m_timezoneData ? m_timezoneData->country_code : "";
    if (m_playerInfo) {
        identity.deviceId = m_playerInfo->did;
        identity.playerId = m_playerInfo->playerId;
        identity.playerToken = m_playerInfo->playerToken;
        identity.isGuest = CorvexExtention::IsGuest(*m_playerInfo);
        identity.subToken = CorvexExtention::GetProviderUserId(*m_playerInfo, ProviderType::GOOGLE);
    } else if (const std::optional<PlatformPlayer> remembered = Sdk().CurrentPlayer()) {
        identity.deviceId = remembered->did;
    }
    return identity;
}

Routine CCorvexManager::LookUpTimezone() {
    const auto fetch = Fetch(PluginInstance()->Options().serverAddress + std::string(ServerPaths::kTimezone));
    const HttpResponse response = co_await fetch;
    if (const auto answer = response.Succeeded() ? TimezoneAnswer::Parse(response.body) : std::nullopt) {
        m_timezoneData = answer->IsSuccess() ? std::optional(answer->timezone) : std::nullopt;
    }
}

Routine CCorvexManager::SelectServer() {
    const auto fetch = Fetch(QdmContainer::Url());
    const HttpResponse response = co_await fetch;
    if (!response.Succeeded() || !Json::TryParse(response.body)) {
        co_return;
    }
    m_selectedQdm = QdmContainer::Parse(response.body).Select(Device::GetPlatform(), Device::ApplicationVersion());
    if (m_selectedQdm) {
        m_selectedQdm->InstallAddresses();
        ChatAddressSettings::SetChatSetting(m_selectedQdm->chat_url, m_selectedQdm->chat_setting);
    }
}

Routine CCorvexManager::SetUpAccounts() {
    const Future<SdkAnswer<bool>> setUp;
    Sdk().Setup(setUp.Setter());
    const SdkAnswer<bool> answer = co_await setUp;
    IsSetup = true;
    IsAutoSignIn = answer.value;
    SendOncePerInstallation(AnalyticsEvent::App_Session);
    Sdk().SetProviderChangeListener(OnProviderChanged);
}

Routine CCorvexManager::ShowPushesInForeground() {
    const Future<SdkAnswer<ForegroundPush>> fetched;
    Sdk().GetForegroundPush(fetched.Setter());
    const SdkAnswer<ForegroundPush> answer = co_await fetched;
    if (!answer.value.showsRemote || !answer.value.showsLocal) {
        Sdk().SetForegroundPush({.showsRemote = true, .showsLocal = true}, {});
    }
}

void CCorvexManager::OnProviderChanged(const SdkAnswer<std::optional<ProviderInfo>>& report) {
    if (!report.result.IsSuccess() || !report.value) {
        return;
    }
    Sdk().CheckProvider(report.value->providerType, [](const SdkAnswer<std::optional<ProviderInfo>>& check) {
        if (!check.result.IsSuccess() || !check.value || !m_playerInfo) {
            return;
        }
        const std::string linkedId = CorvexExtention::GetProviderUserId(*m_playerInfo, check.value->providerType);
        if (EqualsIgnoreCase(linkedId, check.value->providerUserId)) {
            CSceneManager::Instance().RestartGame();
        }
    });
}

} // namespace varnok

#include "platform/CApplicationManager.h"

#include "base/Files.h"
#include "base/Format.h"
#include "base/Paths.h"
#include "base/Text.h"
#include "core/CTimeManager.h"
#include "core/ChatSlots.h"
#include "core/popups/CIndicatorManager.h"
#include "core/popups/CPopupManager.h"
#include "core/scenes/CSceneManager.h"
#include "core/scenes/SceneBase.h"
#include "data/CDataManager.h"
#include "engine/Engine.h"
#include "engine/Time.h"
#include "engine/services/Preferences.h"
#include "net/Backend.h"
#include "platform/CCorvexManager.h"
#include "platform/Heartbeat.h"
#include "rules/LobbyRefresh.h"
#include "state/UserData.h"

namespace varnok {
namespace {

constexpr std::string_view kLanguageKey = "GameLanguage";
constexpr std::string_view kOldLanguageKey = "Language";

/// Hide the navigation, full screen, stable layout, lay out under the navigation, immersive.
constexpr int kImmersiveUiFlags = 2822;
constexpr int kFirstApiLevelWithCutouts = 28;
constexpr int kCutoutModeShortEdges = 1;

HostScreen& Screen() {
    return SdkBridge::Instance().Screen();
}

LanguageState StoredLanguage() {
    if (Prefs().HasKey(kOldLanguageKey)) {
        Prefs().SetInt(kLanguageKey, static_cast<int>(LanguageFromCode(Prefs().GetString(kOldLanguageKey))));
        Prefs().DeleteKey(kOldLanguageKey);
    }
    return LanguageFromNumber(Prefs().GetInt(kLanguageKey, static_cast<int>(SystemLanguage())));
}

std::string NotificationKey(CApplicationManager::eNotifications notificationType) {
    return Format("Notification_{0}", notificationType);
}

std::vector<std::string> ReadVersionTexts() {
    std::vector<std::string> lines = Split(TryReadFile(Paths::Assets() / "config" / "version.txt").value_or(""), '\n');
    for (std::string& line : lines) {
        line = Trim(line);
        if (line.empty()) {
            line = "Ver. " + Device::ApplicationVersion();
        }
    }
    return lines;
}

bool IsPlayerLoaded() {
    const CDataManager* data = CDataManager::Instance();
    return CApplicationManager::IsInitialized() && CDataManager::HasUserData() &&
           data->loadedUserDataCount == CDataManager::getUserDataTableCounts();
}

/// Until the offline reward of this login is settled, the stored time is all that it can be reckoned from.
bool MayMoveOfflineStart() {
    return IsPlayerLoaded() && CDataManager::Instance()->isReceiveOfflineReward;
}

void SaveOfflineStart(DateTime start) {
    CDataManager::userData().offlineRewardData.offlineStartTime = start;
    CDataManager::userData().SetOfflineRewardData(true);
}

bool IsScreenSaverOn() {
    const eScene scene = CSceneManager::eNowScene();
    return (scene == eScene::StageScene || scene == eScene::RaidScene) && CDataManager::HasUserData() &&
           BattleSelection::Instance().burninPreventionState != eBurninPreventionState::None;
}

SceneBase* CurrentScene() {
    const CSceneManager* scenes = CSceneManager::FindInstance();
    return scenes ? scenes->GetCurrentScene() : nullptr;
}

bool IsBackKeyIgnored() {
    const CIndicatorManager* indicator = CIndicatorManager::FindInstance();
    const CPopupManager* popups = CPopupManager::FindInstance();
    return !CSceneManager::FindInstance() || (indicator && indicator->isActivatingIndicator()) ||
           (popups && popups->IsOpenServerPopup()) || IsScreenSaverOn();
}

// Time in the background earns no offline reward.
void OnClockResynchronised(DateTime /*now*/) {
    if (MayMoveOfflineStart()) {
        SaveOfflineStart(DateTime::None());
    }
    LobbyRefresh::actUpdateLobbyLevelUpState(eSkillLevelUpEventType::None, eSkillType::BuffActiveSkill);
    LobbyRefresh::actUpdateLobbyLevelUpState(eSkillLevelUpEventType::None, eSkillType::ForceActiveSkill);
}

} // namespace

void CApplicationManager::OnCreated() {
    KeepAcrossScenes();
    isQuitting = false;
    Screen().SetNeverSleep();
    Screen().SetTargetFrameRate(kStepsPerSecond);
    Screen().SetMultiTouchEnabled(false);
    SetLanguage(StoredLanguage());
    SdkBridge::Instance().Analytics().CheckDependencies();

    Engine& engine = Engine::Instance();
    engine.GetDisplay().backPressed.Add(*this, [this] { OnBackButton(); });
    engine.pauseChanged.Add(*this, [this](bool isPaused) { OnApplicationPause(isPaused); });
    engine.focusChanged.Add(*this, [this](bool hasFocus) { OnApplicationFocus(hasFocus); });
    engine.quitting.Add(*this, OnApplicationQuit);
}

bool CApplicationManager::IsInitialized() {
    return Backend::IsInitialized();
}

void CApplicationManager::SetLanguage(LanguageState language) {
    SetCurrentLanguage(LanguageFromNumber(static_cast<int>(language)));
    Prefs().SetInt(kLanguageKey, static_cast<int>(GetLanguage()));
    CCorvexManager::SetGameLanguage(GetLangCode());
}

void CApplicationManager::SetLanguage(std::string_view langCode) {
    SetLanguage(LanguageFromCode(langCode));
}

void CApplicationManager::UpdateLanguage(std::string_view langCode) {
    SetLanguage(langCode);
    CCorvexManager::UpdateGameLanguage(GetLangCode());
}

void CApplicationManager::AddBackButtonListener(const Lifetime& listener, BackButtonHandler onBackButton,
                                                bool removeAfterRun) {
    const BackButtonListener entry{listener, std::move(onBackButton), removeAfterRun};
    std::erase(m_backButtonListeners, entry);
    m_backButtonListeners.push_back(entry);
}

void CApplicationManager::RemoveBackButtonListener(const Lifetime& listener) {
    std::erase_if(m_backButtonListeners, [&](const BackButtonListener& entry) {
        return !entry.listener || entry.listener.Get() == &listener;
    });
}

bool CApplicationManager::CheckBackButtonListener() {
    if (m_backButtonListeners.empty()) {
        return false;
    }
    const BackButtonListener last = m_backButtonListeners.back(); // Its handler may change the list.
    if (!last.listener) {
        m_backButtonListeners.pop_back();
        return false;
    }
    const bool isConsumed = last.onBackButton();
    if (isConsumed && last.removeAfterRun) {
        std::erase(m_backButtonListeners, last);
    }
    return isConsumed;
}

void CApplicationManager::OnBackButton() {
    if (IsBackKeyIgnored() || ChatSlots::actCloseFullChat() || CheckBackButtonListener()) {
        return;
    }
    if (CPopupManager* popups = CPopupManager::FindInstance(); popups && popups->OnBackButton()) {
        return;
    }
    if (SceneBase* scene = CurrentScene(); !scene || !scene->OnBackButton()) {
        CCorvexManager::ShowExitPopup();
    }
}

void CApplicationManager::OnApplicationPause(bool isPaused) {
    if (!isPaused || std::exchange(m_isPaused, true) || !IsInitialized()) {
        return;
    }
    if (MayMoveOfflineStart()) {
        SaveOfflineStart(CTimeManager::Now());
    }
    if (IsPlayerLoaded() && CurrentScene() && !IsScreenSaverOn()) {
        CurrentScene()->OnApplicationPause();
    }
    Prefs().Save();
}

void CApplicationManager::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus || !std::exchange(m_isPaused, false)) {
        return;
    }
    if (CCorvexManager::IsSetup) {
        CCorvexManager::CheckMaintenance();
    }
    if (IsInitialized()) {
        CheckServerVerification();
        CTimeManager::Instance().UpdateServerTime(OnClockResynchronised);
    }
}

void CApplicationManager::OnApplicationQuit() {
    if (isQuitting) {
        return;
    }
    if (MayMoveOfflineStart() && CDataManager::userData().offlineRewardData.offlineStartTime != CTimeManager::Now()) {
        SaveOfflineStart(CTimeManager::Now());
    }
    Prefs().Save();
    isQuitting = true;
}

const std::vector<std::string>& CApplicationManager::VersionTexts() {
    static const std::vector<std::string> versionTexts = ReadVersionTexts();
    return versionTexts;
}

std::string CApplicationManager::GetVersionText(int versionDetail) {
    const bool exists = 0 <= versionDetail && versionDetail < VersionDetailCount();
    return VersionTexts()[exists ? static_cast<size_t>(versionDetail) : 0];
}

bool CApplicationManager::GetNotification(eNotifications notificationType) {
    switch (notificationType) {
    case eNotifications::Game:
        return Prefs().GetInt(NotificationKey(notificationType), 1) != 0;
    case eNotifications::Notice:
        return CCorvexManager::Instance().isAgreeNotice();
    case eNotifications::Night:
        return CCorvexManager::Instance().isAgreeNight();
    case eNotifications::All:
        break;
    }
    return GetNotification(eNotifications::Game) && GetNotification(eNotifications::Notice);
}

void CApplicationManager::SetNotification(eNotifications notificationType, bool value) {
    Prefs().SetInt(NotificationKey(notificationType), value ? 1 : 0);
    Prefs().Save();
    switch (notificationType) {
    case eNotifications::All:
        SetNotification(eNotifications::Game, value);
        SetNotification(eNotifications::Notice, value);
        break;
    case eNotifications::Game:
        value ? CCorvexManager::RegisterAllSavedLocalPushes() : CCorvexManager::UnregisterAllLocalPushes();
        break;
    case eNotifications::Notice:
        CCorvexManager::Instance().SetAgreeNotice(value);
        if (!value) {
            SetNotification(eNotifications::Night, false);
        }
        break;
    case eNotifications::Night:
        CCorvexManager::Instance().SetAgreeNight(value);
        break;
    }
}

bool CApplicationManager::ToggleNotification(eNotifications notificationType) {
    SetNotification(notificationType, !GetNotification(notificationType));
    return GetNotification(notificationType);
}

void CApplicationManager::OnClickDeleteCache() {
    Prefs().DeleteAll();
}

int CApplicationManager::AndroidPlugin::apiLevel() {
    if (realPlatform() != Device::Platform::Android) {
        return 0;
    }
    if (SDK_INT < 0) {
        SDK_INT = Screen().ReadApiLevel().value_or(0);
    }
    return SDK_INT;
}

void CApplicationManager::AndroidPlugin::SetFullScreen() {
    Screen().RunOnUiThread([] {
        HideNavigation();
        SetCutoutModeShortEdges();
    });
}

void CApplicationManager::AndroidPlugin::HideNavigation() {
    Screen().SetSystemUiVisibility(kImmersiveUiFlags);
}

void CApplicationManager::AndroidPlugin::SetCutoutModeShortEdges() {
    if (apiLevel() >= kFirstApiLevelWithCutouts) {
        Screen().SetDisplayCutoutMode(kCutoutModeShortEdges);
    }
}

} // namespace varnok

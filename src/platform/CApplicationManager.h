#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/EnumNames.h"
#include "base/Language.h"
#include "engine/Object.h"
#include "engine/Singleton.h"
#include "engine/Slot.h"
#include "engine/services/Device.h"

namespace varnok {

/// The shell around the game: its language, the back key, pause, return and quit, and the notification switches.
/// What these mean to a scene, it asks the scene (SceneBase::OnBackButton and OnApplicationPause).
class CApplicationManager : public Object, public Singleton<CApplicationManager> {
public:
    enum class eNotifications { All, Game, Notice, Night };

    /// True when it has consumed the key.
    using BackButtonHandler = Delegate<bool()>;

    /// The screen operations of a phone's system.
    struct AndroidPlugin {
        /// 0 on another system, and when it cannot be read.
        static int apiLevel();
        static void SetFullScreen();
        static void HideNavigation();
        static void SetCutoutModeShortEdges();

        static inline int SDK_INT = -1; ///< Until it has been read.
    };

    static bool IsDeviceSimulator() { return false; }
    static bool IsRealEditor() { return false; }
    static bool IsRealMobilePlatform() { return realPlatform() != Device::Platform::Desktop; }
    static Device::Platform realPlatform() { return Device::GetPlatform(); }
    /// A player is signed in to the platform.
    static bool IsInitialized();

    static LanguageState GetLanguage() { return CurrentLanguage(); }
    static std::string_view GetLangCode() { return LanguageCode(GetLanguage()); }
    static bool IsKorean() { return GetLanguage() == LanguageState::Korean; }
    static bool IsChineseSimplified() { return GetLanguage() == LanguageState::ChineseSimplified; }
    static bool IsChineseTraditional() { return GetLanguage() == LanguageState::ChineseTraditional; }
    static bool IsEnglish() { return GetLanguage() == LanguageState::English; }

    // Whatever is not one of the four languages is English.
    static void SetLanguage(LanguageState language);
    static void SetLanguage(std::string_view langCode);
    /// For a choice of the player's: the SDK is told of the change as well.
    static void UpdateLanguage(std::string_view langCode);

    /// Only the newest listener is ever asked; adding an identical one again makes it the newest.
    ///
    ///     AddBackButtonListener(*this, BackButtonHandler::Of<&TopBar::CloseInfo>(*this), true);
    void AddBackButtonListener(const Lifetime& listener, BackButtonHandler onBackButton, bool removeAfterRun);
    void RemoveBackButtonListener(const Lifetime& listener);
    bool CheckBackButtonListener();
    void OnBackButton();

    /// The lines of config/version.txt, or else the application's version alone.
    static const std::vector<std::string>& VersionTexts();
    static int VersionDetailCount() { return static_cast<int>(VersionTexts().size()); }
    /// The first line when there is no such one.
    static std::string GetVersionText(int versionDetail);

    static bool GetNotification(eNotifications notificationType);
    static void SetNotification(eNotifications notificationType, bool value);
    /// Gives the new state.
    static bool ToggleNotification(eNotifications notificationType);

    static void OnClickDeleteCache();

    static inline bool isQuitting = false;

protected:
    void OnCreated() override;

private:
    struct BackButtonListener {
        Weak<const Lifetime> listener;
        BackButtonHandler onBackButton;
        bool removeAfterRun;

        bool operator==(const BackButtonListener&) const = default;
    };

    void OnApplicationPause(bool isPaused);
    void OnApplicationFocus(bool hasFocus);
    static void OnApplicationQuit();

    bool m_isPaused = false;
    std::vector<BackButtonListener> m_backButtonListeners;
};

VARNOK_ENUM_NAMES(CApplicationManager::eNotifications, All, Game, Notice, Night)

} // namespace varnok

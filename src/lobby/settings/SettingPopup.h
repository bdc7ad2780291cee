#pragma once

#include <string_view>

#include "core/popups/CPopupBase.h"
#include "engine/Slot.h"
#include "platform/CApplicationManager.h"
#include "platform/CCorvexManager.h"

namespace varnok {

/// The device's switches, the notifications and the account. It keeps nothing itself: every row is drawn from the
/// preferences or the platform, and a tap only asks them for a change.
class SettingPopup : public CPopupBase {
public:
    using CPopupBase::CPopupBase;
    using eNotifications = CApplicationManager::eNotifications;

    void SetSettingPopup();

    void OnClickBGMOnOff();
    void OnClickEffectSoundOnOff();
    void OnClickVibrationOnOff();
    void OnClickVarnokTitleOnOff();

    void OnClickNotificationAll();
    void OnClickNotificationGame();
    void OnClickNotificationNotice();
    void OnClickNotificationNight();

    /// Confirms, with its date, that a consent was given or withdrawn. Only in Korea, whose law asks for it.
    static void ShowToastPopup(eNotifications type, bool isAgree);
    static void ShowToastPopup(eNotifications type) {
        ShowToastPopup(type, CApplicationManager::GetNotification(type));
    }

    void OnClickFederation(std::string_view federationType);
    void OnClickLogout();
    static void OnClickCorvexProfile() { CCorvexManager::ShowProfile(); }
    static void OnClickDeleteAccount() { CCorvexManager::DeleteAccount(); }
    static void OnClickCopyCSCode();

    static void OnClickSelectLanguage();
    static void OnClickCutScenePreview();
    static void OnClickTermsAndConditions() { CCorvexManager::ShowTerms(); }
    static void OnClickOpenSupportPage() { CCorvexManager::ShowInquiry(); }
    static void OnClickOpenHomePage();
    static void OnClickLicense(std::string_view url);
    void OnClickVersion() { SetVersionText(m_versionDetail + 1); }

    /// Filled only in a developer build, whose settings then show a way into the developer menu.
    static inline Slot<void()> actOpenDeveloperMenu;

protected:
    eSound popupOpenSoundType() const override { return eSound::Common_Popup_Open; }
    void OnCreated() override;
    void OnDisabled() override;

private:
    void SetVersionText(int detail);
    void SetDeviceSwitches();
    void SetNotificationSwitches();
    void SetFederation();

    /// Gives the new state.
    bool ToggleNotification(eNotifications type);

    Label nickNameText{this, "nickNameText"};
    Label csCodeText{this, "csCodeText"};
    Button copyButton{this, "copyButton", OnClickCopyCSCode};
    Button versionButton{this, "versionButton", [this] { OnClickVersion(); }};

    Button bgmButton{this, "bgmButton", [this] { OnClickBGMOnOff(); }};
    Button effectSoundButton{this, "effectSoundButton", [this] { OnClickEffectSoundOnOff(); }};
    Button vibrationButton{this, "vibrationButton", [this] { OnClickVibrationOnOff(); }};
    Button varnokTitleButton{this, "varnokTitleButton", [this] { OnClickVarnokTitleOnOff(); }};
    Button languageButton{this, "languageButton", OnClickSelectLanguage};

    Button pushAllButton{this, "pushAllButton", [this] { OnClickNotificationAll(); }};
    Button pushGameButton{this, "pushGameButton", [this] { OnClickNotificationGame(); }};
    Button pushNoticeButton{this, "pushNoticeButton", [this] { OnClickNotificationNotice(); }};
    Button pushNightButton{this, "pushNightButton", [this] { OnClickNotificationNight(); }};

    Button logoutButton{this, "logoutButton", [this] { OnClickLogout(); }};
    Button profileButton{this, "profileButton", OnClickCorvexProfile};
    Button deleteAccountButton{this, "deleteAccountButton", OnClickDeleteAccount};

    Button storiesButton{this, "storiesButton", OnClickCutScenePreview};
    Button termsButton{this, "termsButton", OnClickTermsAndConditions};
    Button supportButton{this, "supportButton", OnClickOpenSupportPage};
    Button homePageButton{this, "homePageButton", OnClickOpenHomePage};
    Button developerButton{this, "developerButton", [] { actOpenDeveloperMenu(); }};

    int m_versionDetail = 0;
};

} // namespace varnok

/*
 * Handles each group of switches in the same way: a tap has the setting changed, and the group's
 * own Set method then reads the state back and redraws its buttons, so a change that didn't take
 * effect isn't shown as one. OnCreated wires the provider and licence buttons, SetSettingPopup
 * fills the whole popup, and OnDisabled writes the preferences out. A change of account provider
 * is redrawn through a callback.
 */
#include "lobby/settings/SettingPopup.h"

#include <algorithm>

#include "base/Format.h"
#include "base/Settings.h"
#include "core/CSoundManager.h"
#include "core/popups/CPopupManager.h"
#include "core/popups/CommonTextPopup.h"
#include "core/popups/ReconfirmTextPopup.h"
#include "data/CDataManager.h"
#include "data/TextIds.h"
#include "engine/Engine.h"
#include "engine/services/Preferences.h"
#include "lobby/LobbyScreens.h"
#include "lobby/hero/CLobbyDirectionManager.h"
#include "lobby/shell/SelectLanguagePopup.h"
#include "rules/preferences/PreferenceKeys.h"
#include "sdk/ProviderLooks.h"

namespace varnok {
namespace {

constexpr float kCopiedSeconds = 0.8f;
constexpr float kConsentSeconds = 2;

constexpr std::string_view kFontLicenseUrl = "https://openfontlicense.org";
constexpr std::string_view kLibraryLicenseUrl = "https://www.gnu.org/licenses/lgpl-3.0.html";

struct ProviderRow {
    ProviderType provider;
    // The control's id in the layout, which need not resemble the provider. OnCreated and
    // SetFederation both find the button by it, so a change here must match the layout.
    std::string_view buttonId;
};

constexpr ProviderRow kProviderRows[]{
    {ProviderType::CORVEX, "corvexButton"},   {ProviderType::GOOGLE, "sunButton"},
    {ProviderType::APPLE, "leafGamesButton"}, {ProviderType::SIGNIN_APPLE, "leafButton"},
    {ProviderType::FACEBOOK, "waveButton"},
};

bool IsOffered(ProviderType provider) {
    // Google needs a real mobile platform even when the list below contains it; the other
    // providers depend on the list alone.
    if (provider == ProviderType::GOOGLE && !CApplicationManager::IsRealMobilePlatform()) {
        return false;
    }
    // Kept in a local so that the found iterator and the end iterator belong to the same vector.
    const std::vector<ProviderType> offered = CCorvexManager::GetIDPList();
    return std::ranges::find(offered, provider) != offered.end();
}

bool IsOn(std::string_view key) {
    // Only 1 counts as on. A stored 2 would read as off, and Flip would then turn it into 1.
    return Prefs().GetInt(key) == 1;
}

void Flip(std::string_view key) {
    Prefs().SetInt(key, IsOn(key) ? 0 : 1);
}

std::string SupportCode() {
    return std::to_string(CCorvexManager::Identity().playerId);
}

void ShowSmallToast(std::string_view text, float seconds) {
    ShowToast(text, seconds, eCommonTextPopupType::ClickUnlockType_SizeSmall);
}

} // namespace

void SettingPopup::OnCreated() {
    for (const ProviderRow& row : kProviderRows) {
        // Capturing the row by reference is valid because kProviderRows has static storage and
        // outlives the popup.
        const Button button(this, row.buttonId, [this, &row] { OnClickFederation(ToName(row.provider)); });
        button.SetText(ProviderTitle(row.provider));
        button.SetString("icon", ProviderEmblem(row.provider));
    }
    Button(this, "fontLicenseButton", [] { OnClickLicense(kFontLicenseUrl); });
    Button(this, "libraryLicenseButton", [] { OnClickLicense(kLibraryLicenseUrl); });
    // The button's handler calls this slot, so it is shown only when the slot is filled. The test
    // is made here and not in SetSettingPopup, so the slot must be filled before the popup is
    // created.
    developerButton.SetActive(static_cast<bool>(actOpenDeveloperMenu));
}

// Flip changes a preference without saving it, so the changes are written out here, together.
void SettingPopup::OnDisabled() {
    Prefs().Save();
}

void SettingPopup::SetSettingPopup() {
    csCodeText.SetText("CSCode : " + SupportCode());
    SetVersionText(0);
    nickNameText.SetText(CDataManager::nickName());
    SetDeviceSwitches();
    SetNotificationSwitches();
    SetFederation();
}

void SettingPopup::SetVersionText(int detail) {
    // A detail outside the range falls back to 0, which makes the taps go round: with a count of
    // 3, a tap at 2 asks for 3 and gets 0.
    m_versionDetail = 0 <= detail && detail < CApplicationManager::VersionDetailCount() ? detail : 0;
    versionButton.SetText(CApplicationManager::GetVersionText(m_versionDetail));
}

void SettingPopup::SetDeviceSwitches() {
    bgmButton.SetSelected(IsOn(CSoundManager::kMusicKey));
    effectSoundButton.SetSelected(IsOn(CSoundManager::kEffectsKey));
    vibrationButton.SetSelected(IsOn(CSoundManager::kVibrationKey));
    varnokTitleButton.SetSelected(IsOn(PreferenceKey::kVarnokTitleOnOff));
}

void SettingPopup::OnClickBGMOnOff() {
    // Music and effects are toggled by the sound manager, while vibration and titles are flipped
    // directly in the preferences; all four are read back in the same way.
    CSoundManager::Instance().ToggleBackgroundSound();
    SetDeviceSwitches();
}

void SettingPopup::OnClickEffectSoundOnOff() {
    CSoundManager::Instance().ToggleEffectSound();
    SetDeviceSwitches();
}

void SettingPopup::OnClickVibrationOnOff() {
    Flip(CSoundManager::kVibrationKey);
    SetDeviceSwitches();
}

void SettingPopup::OnClickVarnokTitleOnOff() {
    Flip(PreferenceKey::kVarnokTitleOnOff);
    SetDeviceSwitches();
    CLobbyDirectionManager::Instance().UpdateVarnokTitleAppearance();
}

void SettingPopup::SetNotificationSwitches() {
    const auto isOn = CApplicationManager::GetNotification;
    pushAllButton.SetActive(Device::GetPlatform() != Device::Platform::IPhone);
    pushNightButton.SetActive(CCorvexManager::IsKorea());
    // The night switch can be used only while notices are on. Every toggle leads back here, so
    // turning notices off locks it at once.
    pushNightButton.SetInteractable(isOn(eNotifications::Notice));

    pushAllButton.SetSelected(isOn(eNotifications::All));
    pushGameButton.SetSelected(isOn(eNotifications::Game));
    pushNoticeButton.SetSelected(isOn(eNotifications::Notice));
    pushNightButton.SetSelected(isOn(eNotifications::Night));
}

bool SettingPopup::ToggleNotification(eNotifications type) {
    const bool isOn = CApplicationManager::ToggleNotification(type);
    // All the switches are redrawn, not just the tapped one, because the night button depends on
    // the notice setting too.
    SetNotificationSwitches();
    return isOn;
}

void SettingPopup::OnClickNotificationAll() {
    // The toggle runs first, as an argument, and its result picks the agreed or declined text. The
    // type passed is Notice, since ShowToastPopup ignores All.
    ShowToastPopup(eNotifications::Notice, ToggleNotification(eNotifications::All));
}

void SettingPopup::OnClickNotificationGame() {
    ToggleNotification(eNotifications::Game);
}

void SettingPopup::OnClickNotificationNotice() {
    ShowToastPopup(eNotifications::Notice, ToggleNotification(eNotifications::Notice));
}

void SettingPopup::OnClickNotificationNight() {
    ShowToastPopup(eNotifications::Night, ToggleNotification(eNotifications::Night));
}

void SettingPopup::ShowToastPopup(eNotifications type, bool isAgree) {
    if (!CCorvexManager::IsKorea() || (type != eNotifications::Notice && type != eNotifications::Night)) {
        return;
    }
    const int agreedText = type == eNotifications::Night ? TextId::NightNewsAgreed : TextId::NewsAgreed;
    const int refusedText = type == eNotifications::Night ? TextId::NightNewsDeclined : TextId::NewsDeclined;
    // The date put into the text is the device's local one, taken at the moment of the tap.
    const std::string text = Format(CDataManager::GetStrExTableLocale(isAgree ? agreedText : refusedText),
                                    Device::LocalNow().ToString("yyyy.MM.dd"));
    // A text that is empty in the table shows no toast.
    if (!text.empty()) {
        ShowSmallToast(text, kConsentSeconds);
    }
}

void SettingPopup::SetFederation() {
    // Refreshed before the queries below, so that the rows are drawn from the player's current
    // account.
    CCorvexManager::RefreshPlayerInfo();
    for (const ProviderRow& row : kProviderRows) {
        const Button button(this, row.buttonId);
        button.SetActive(IsOffered(row.provider));
        button.SetSelected(CCorvexManager::IsConnectedProvider(row.provider));
    }
    logoutButton.SetSelected(CCorvexManager::IsSignedInGuest());
    // Depends on whether CORVEX is offered, not on whether it is connected.
    profileButton.SetInteractable(IsOffered(ProviderType::CORVEX));
}

void SettingPopup::OnClickFederation(std::string_view federationType) {
    PlaySound(eSound::Common_Normal_Touch);
    SetFederation();
    // The rows are drawn once before the request and again from its callback. WhileAlive guards
    // the captured this, as the popup may be gone by the time the callback is due.
    CCorvexManager::ToggleProvider(federationType, WhileAlive([this] { SetFederation(); }));
}

void SettingPopup::OnClickLogout() {
    SetFederation();
    // For a guest, whose logout button shows as selected, the tap only redraws the rows. Others
    // sign out only after confirming.
    if (!CCorvexManager::IsSignedInGuest()) {
        OpenPopup<ReconfirmTextPopup>().SetReconfirmText(CDataManager::GetStrExTableLocale(TextId::SignOutQuestion),
                                                         [] { CCorvexManager::Logout(true); });
    }
}

void SettingPopup::OnClickCopyCSCode() {
    // Copies the bare number, without the "CSCode : " label shown in the popup.
    Engine::Instance().GetDisplay().CopyToClipboard(SupportCode());
    ShowSmallToast(CDataManager::GetStrExTableLocale(TextId::SupportCodeCopied), kCopiedSeconds);
}

void SettingPopup::OnClickSelectLanguage() {
    OpenPopup<SelectLanguagePopup>().SetPopup();
}

void SettingPopup::OnClickCutScenePreview() {
    OpenLobbyScreen(eLobbyScreen::CutScenePreview);
}

void SettingPopup::OnClickOpenHomePage() {
    OpenAddress(Settings::Get().publisherUrl);
}

void SettingPopup::OnClickLicense(std::string_view url) {
    OpenAddress(url);
}

} // namespace varnok

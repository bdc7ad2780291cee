/*
 * Chooses the chat's address and settings file. An override wins over the game's own server, which
 * wins over the built-in address. Overrides are held in the preferences and in static optionals:
 * InitializeOnLoad fills the optionals at the start, and SetChatSetting updates both.
 */
#include "platform/ChatAddressSettings.h"

#include "base/Settings.h"
#include "base/Text.h"
#include "engine/Engine.h"
#include "engine/services/Preferences.h"
#include "net/ZRNetManager.h"

namespace varnok {

namespace {

bool AreStoredOverridesOurs() {
    return Prefs().GetString(ChatAddressSettings::kOverrideSource) == ZRNetManager::CDN_URL_PRODUCT();
}

} // namespace

std::string ChatAddressSettings::SERVER_URL_PRODUCT() {
    return ownServerUrl.empty() ? Settings::Get().chatUrl : ownServerUrl;
}

std::string ChatAddressSettings::ChatSettingsFile() {
    return OVERRIDE_CHAT_SETTING.value_or(std::string(ChatSettingsFile_PRODUCT));
}

void ChatAddressSettings::SetChatSetting(std::string url, std::string_view setting) {
    // Both overrides of another content server go before the new values are looked at. Otherwise a
    // call that brings only an address would pair it with the other server's settings name.
    if (!AreStoredOverridesOurs()) {
        Prefs().DeleteKey(kOVERRIDE_CHAT_URL);
        Prefs().DeleteKey(kOVERRIDE_CHAT_SETTING);
        Prefs().SetString(kOverrideSource, ZRNetManager::CDN_URL_PRODUCT());
        OVERRIDE_CHAT_URL.reset();
        OVERRIDE_CHAT_SETTING.reset();
    }
    if (!url.empty()) {
        url = (Contains(url, "://") ? "" : "https://") + url + (url.ends_with('/') ? "" : "/");
        Prefs().SetString(kOVERRIDE_CHAT_URL, url);
        OVERRIDE_CHAT_URL = std::move(url);
    }
    if (IsPlainName(setting)) {
        Prefs().SetString(kOVERRIDE_CHAT_SETTING, setting);
        OVERRIDE_CHAT_SETTING = setting;
    }
    Prefs().Save();
}

void ChatAddressSettings::InitializeOnLoad() {
    const bool isOurs = AreStoredOverridesOurs();
    const std::string url = isOurs ? Prefs().GetString(kOVERRIDE_CHAT_URL) : "";
    const std::string setting = isOurs ? Prefs().GetString(kOVERRIDE_CHAT_SETTING) : "";
    OVERRIDE_CHAT_URL = url.empty() ? std::nullopt : std::optional(url);
    OVERRIDE_CHAT_SETTING = IsPlainName(setting) ? std::optional(setting) : std::nullopt;
}

} // namespace varnok

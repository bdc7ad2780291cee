#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace varnok {

/// Where the chat's web server is, and which settings its client loads. They exist before any chat does; the chat's
/// hub derives from this.
class ChatAddressSettings {
public:
    static constexpr std::string_view ChatSettingsFile_PRODUCT = "ChatSettingsFile_PRODUCT";
    static constexpr std::string_view kOVERRIDE_CHAT_URL = "OVERRIDE_CHAT_URL";
    static constexpr std::string_view kOVERRIDE_CHAT_SETTING = "OVERRIDE_CHAT_SETTING";

    static std::string SERVER_URL_PRODUCT();
    static std::string SERVER_URL() { return OVERRIDE_CHAT_URL.value_or(SERVER_URL_PRODUCT()); }
    /// Always safe to use as a file's name.
    static std::string ChatSettingsFile();

    /// Stores both for later starts too. An empty address, or a name that is not plain, leaves the current one.
    static void SetChatSetting(std::string url, std::string_view setting);
    /// Takes up what was stored.
    static void InitializeOnLoad();

private:
    static inline std::optional<std::string> OVERRIDE_CHAT_URL;
    static inline std::optional<std::string> OVERRIDE_CHAT_SETTING;
};

} // namespace varnok

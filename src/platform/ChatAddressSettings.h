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
    /// The built-in content server whose selection file chose the stored chat address and settings.
    static constexpr std::string_view kOverrideSource = "OVERRIDE_CHAT_SOURCE";

    /// The game's own server's chat when it runs one, else the built-in address.
    static std::string SERVER_URL_PRODUCT();
    static std::string SERVER_URL() { return OVERRIDE_CHAT_URL.value_or(SERVER_URL_PRODUCT()); }
    /// Always safe to use as a file's name.
    static std::string ChatSettingsFile();

    /// The chat of the server that the game runs itself, such as "http://127.0.0.1:40123/chat/".
    static void UseServer(std::string url) { ownServerUrl = std::move(url); }

    /// Stores both for later starts too. An empty address, or a name that is not plain, leaves the current one.
    static void SetChatSetting(std::string url, std::string_view setting);
    /// Takes up what was stored, if the present built-in content server chose it: one that the game ran on an
    /// earlier start listened on another port, which nothing listens on now.
    static void InitializeOnLoad();

private:
    static inline std::string ownServerUrl;
    static inline std::optional<std::string> OVERRIDE_CHAT_URL;
    static inline std::optional<std::string> OVERRIDE_CHAT_SETTING;
};

} // namespace varnok

#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace varnok {

/// What an operator may change in config/settings.json.
struct Settings {
    /// What the ad kit knows the game by, on one phone platform.
    struct AdIds {
        std::string appId;
        std::string rewardVideoUnitId;
    };

    /// The whole addresses of the game server and of the content server's root, until the program names its server.
    std::string serverUrl;
    std::string cdnUrl;
    /// Shared by the game and its server; part of every write token.
    std::string tokenConstant;
    /// The secret of the chart archives' passwords.
    std::string encryptedChartTag;
    std::string plainChartTag;
    /// Accounts that stay out of the rankings.
    std::vector<std::string> testDeviceAndEmails;

    // These may be left out of the file.
    /// What to answer as, which decides the ad ids and the providers offered: "android", "ios" or "desktop".
    std::string platform = "android";
    AdIds androidAds;
    AdIds iosAds;
    /// The chat's web server, until the server selection names one.
    std::string chatUrl;
    /// The web site that lists the publisher's other games.
    std::string publisherUrl;

    /// Throws std::runtime_error, naming the file and the fault.
    static Settings Load(const std::filesystem::path& file);
    /// The settings among the assets, read once.
    static const Settings& Get();
};

} // namespace varnok

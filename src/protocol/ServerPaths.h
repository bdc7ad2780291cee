#pragma once

#include <string_view>

/// Where the server answers. docs/server.md gives the requests and replies.
namespace varnok::ServerPaths {

inline constexpr std::string_view kCommands = "/main.php";
inline constexpr std::string_view kTimezone = "/public/api/getTimezone";
inline constexpr std::string_view kContentRoot = "/tq/service/";

// Below the content root.
inline constexpr std::string_view kServerSelection = "info/version.qdm";
inline constexpr std::string_view kChartFolder = "info/chart/";

// The platform registry.
inline constexpr std::string_view kSdkGuest = "/sdk/guest";
inline constexpr std::string_view kSdkResume = "/sdk/resume";
inline constexpr std::string_view kSdkSignIn = "/sdk/signin";
inline constexpr std::string_view kSdkLink = "/sdk/link";
inline constexpr std::string_view kSdkUnlink = "/sdk/unlink";
inline constexpr std::string_view kSdkSettle = "/sdk/settle";
inline constexpr std::string_view kSdkSignOut = "/sdk/signout";
inline constexpr std::string_view kSdkStatus = "/sdk/status";

} // namespace varnok::ServerPaths

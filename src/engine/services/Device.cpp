/*
 * Answers questions about the machine: which platform to act as, system names, a stored
 * identifier, local time and network interfaces. The platform comes from an override held here for
 * the whole process or, without one, from the settings. The identifier lives in the preferences
 * and outlasts a run, while the other answers are worked out anew on each call.
 */
#include "engine/services/Device.h"

#include <ctime>

#include <fmt/format.h>
#include <ifaddrs.h>
#include <sys/socket.h>
#include <sys/utsname.h>

#include "base/Digest.h"
#include "base/Settings.h"
#include "base/Text.h"
#include "engine/Engine.h"
#include "engine/Time.h"
#include "engine/services/Preferences.h"

namespace varnok::Device {
namespace {

constexpr std::string_view kIdentifierKey = "DeviceUniqueIdentifier";
constexpr size_t kIdentifierBytes = 16;
constexpr std::string_view kVersion = VARNOK_VERSION;

std::optional<Platform> overridingPlatform;

utsname SystemNames() {
    utsname names{};
    uname(&names);
    return names;
}

} // namespace

Platform GetPlatform() {
    // The override wins even when the setting names a platform. Of the setting's values only the
    // exact "android" and "ios" count; another one, such as "Android" or an empty one, gives
    // Desktop.
    if (overridingPlatform) {
        return *overridingPlatform;
    }
    const std::string& setting = Settings::Get().platform;
    if (setting == "android") {
        return Platform::Android;
    }
    return setting == "ios" ? Platform::IPhone : Platform::Desktop;
}

void OverridePlatform(std::optional<Platform> platform) {
    overridingPlatform = platform;
}

std::string PlatformName() {
    if (GetPlatform() == Platform::Desktop) {
        return ToLower(SystemNames().sysname);
    }
    return GetPlatform() == Platform::Android ? "android" : "ios";
}

std::string OperatingSystem() {
    const utsname names = SystemNames();
    return fmt::format("{} {} {}", names.sysname, names.release, names.machine);
}

std::string ApplicationVersion() {
    return std::string(kVersion);
}

std::string UniqueIdentifier() {
    // An empty string stands for "not made yet". The new value is saved at once, so that later
    // runs find the same one.
    if (Prefs().GetString(kIdentifierKey).empty()) {
        Prefs().SetString(kIdentifierKey, SecureRandomHex(kIdentifierBytes));
        Prefs().Save();
    }
    return Prefs().GetString(kIdentifierKey);
}

DateTime LocalNow() {
    const DateTime now = Time::UtcNow();
    const std::time_t seconds = now.ToUnixSeconds();
    std::tm local{};
    localtime_r(&seconds, &local);
    // The offset is the one in force at this very moment, summer time included. Two hours east of
    // UTC it is 7200, so 10:00 UTC becomes 12:00.
    return now.AddSeconds(static_cast<double>(local.tm_gmtoff));
}

bool IsNetworkReachable() {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) {
        return true; // A sandbox may hide them, which says nothing against the network.
    }
    bool hasAddress = false;
    for (const ifaddrs* entry = interfaces; entry; entry = entry->ifa_next) {
        // An interface may come without an address, so the pointer is checked before its family is
        // read.
        const int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
        hasAddress = hasAddress || family == AF_INET || family == AF_INET6;
    }
    freeifaddrs(interfaces);
    return hasAddress;
}

} // namespace varnok::Device

#pragma once

#include <optional>
#include <string>

#include "base/DateTime.h"

/// What the game may know of the machine that it runs on.
namespace varnok::Device {

enum class Platform { Desktop, Android, IPhone };

/// The platform to answer as: the setting "platform", unless another was put in its place.
Platform GetPlatform();
/// None returns to the setting.
void OverridePlatform(std::optional<Platform> platform);
/// "android", "ios", or the system's name in lower case.
std::string PlatformName();
/// The system's name, release and processor.
std::string OperatingSystem();
/// Such as "1.0.0".
std::string ApplicationVersion();

/// Random, made at first use and kept in the preferences, so that it tells nothing about the machine.
std::string UniqueIdentifier();

/// The time on the device's wall clock, in its own zone.
DateTime LocalNow();

/// Whether any interface has an address. Loopback counts, since the game's own server is reached through it.
bool IsNetworkReachable();

} // namespace varnok::Device

#pragma once

#include <string>

#include "engine/Object.h"
#include "engine/Singleton.h"
#include "sdk/AdKit.h"
#include "sdk/HostScreen.h"
#include "sdk/MobileAnalytics.h"
#include "sdk/PlatformSdk.h"

namespace varnok {

struct SdkOptions {
    /// Of the platform registry and the time-zone service, such as "http://127.0.0.1:8080".
    std::string serverAddress;
    /// The game's own server is the same one at every launch, whatever its port.
    bool isBuiltInServer = false;
};

/// The one object that outlives a restart of the game. It holds the outside services, and is the only place that
/// knows what stands behind their interfaces.
class SdkBridge : public Object, public Singleton<SdkBridge> {
public:
    explicit SdkBridge(SdkOptions options);

    const SdkOptions& Options() const { return options; }
    PlatformSdk& Platform() const { return platform; }
    AdKit& Ads() const { return ads; }
    MobileAnalytics& Analytics() const { return analytics; }
    HostScreen& Screen() { return screen; }

private:
    SdkOptions options;
    MobileAnalytics& analytics;
    PlatformSdk& platform;
    AdKit& ads;
    HostScreen screen;
};

} // namespace varnok

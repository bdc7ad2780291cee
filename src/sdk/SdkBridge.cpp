/*
 * Adds the outside services in member order, because the platform service is handed the options
 * and analytics set up before it.
 */
#include "sdk/SdkBridge.h"

#include "base/Paths.h"
#include "sdk/standin/AnalyticsLog.h"
#include "sdk/standin/StandInAdKit.h"
#include "sdk/standin/StandInSdk.h"

namespace varnok {

SdkBridge::SdkBridge(SdkOptions sdkOptions)
    : options(std::move(sdkOptions)),
      analytics(Add<AnalyticsLog>(Paths::Data() / "analytics.log")),
      platform(Add<StandInSdk>(options, analytics)),
      ads(Add<StandInAdKit>()) {}

} // namespace varnok

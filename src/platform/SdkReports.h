#pragma once

#include <string>
#include <string_view>

#include "base/Json.h"
#include "sdk/PlatformTypes.h"

// The SDK's answers in forms fit for a log. Secrets are masked.

namespace varnok {

inline constexpr std::string_view kCorvexErrorLogType = "CorvexErrorLog";

/// The record of a failed call, for the log of that type.
Json MakeCorvexErrorLog(std::string_view api, const SdkResult& result);

/// The request's name, its result, and then each member of `values` by name, a line each.
std::string DescribeSdkAnswer(std::string_view request, const SdkResult& result, const Json& values = Json::Object());

} // namespace varnok

#pragma once

#include <string_view>

#include "base/Json.h"

namespace varnok {

/// The analytics service and its crash reporter. Neither ever answers.
class MobileAnalytics {
public:
    // The service's own events and their parameters.
    static constexpr std::string_view kEventLogin = "login";
    static constexpr std::string_view kEventLevelStart = "level_start";
    static constexpr std::string_view kEventLevelEnd = "level_end";
    static constexpr std::string_view kEventLevelUp = "level_up";
    static constexpr std::string_view kParameterMethod = "method";
    static constexpr std::string_view kParameterLevelName = "level_name";
    static constexpr std::string_view kParameterLevel = "level";

    virtual ~MobileAnalytics() = default;

    virtual void CheckDependencies() = 0;
    virtual void SetUserId(std::string_view userId) = 0;
    virtual void SetCrashMetadata(std::string_view key, std::string_view value) = 0;
    /// `parameters` is an object, or null.
    virtual void LogEvent(std::string_view name, const Json& parameters) = 0;
};

} // namespace varnok

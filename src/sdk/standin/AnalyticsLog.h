#pragma once

#include <filesystem>
#include <string>

#include "engine/Object.h"
#include "engine/Slot.h"
#include "sdk/MobileAnalytics.h"

namespace varnok {

/// Analytics that are sent nowhere: one JSON line an event, in a file on this device.
class AnalyticsLog : public Object, public MobileAnalytics {
public:
    /// A full file replaces the older one, named with ".old" added, so that the two never hold more than twice this.
    static constexpr size_t kMaxFileBytes = size_t{256} << 10;

    explicit AnalyticsLog(std::filesystem::path file) : file(std::move(file)) {}

    void CheckDependencies() override {}
    void SetUserId(std::string_view id) override { userId = id; }
    void SetCrashMetadata(std::string_view /*key*/, std::string_view /*value*/) override {}
    void LogEvent(std::string_view name, const Json& parameters) override;

    Signal<std::string_view, const Json&> logged;

private:
    void Append(const std::string& line) const;

    std::filesystem::path file;
    std::string userId;
};

} // namespace varnok

#pragma once

#include <chrono>
#include <optional>

#include "net/NetPatience.h"

namespace varnok {

/// When a request that got no usable answer goes again: after growing pauses, never sooner than the server asked,
/// and only within the window that began with its first attempt. The last pause ends with the window, unless the
/// server asked for a longer one.
class RetrySchedule {
public:
    using TimePoint = std::chrono::steady_clock::time_point;

    explicit RetrySchedule(const NetPatience& patience, TimePoint firstAttempt = std::chrono::steady_clock::now());

    /// When to send it again after a failure at `now`; none once the window is over. The server's wish counts for no
    /// more than a window.
    std::optional<TimePoint> NextAttempt(std::optional<std::chrono::seconds> retryAfter,
                                         TimePoint now = std::chrono::steady_clock::now());

private:
    NetPatience patience;
    TimePoint windowEnd;
    std::chrono::milliseconds pause;
};

} // namespace varnok

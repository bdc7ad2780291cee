#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

namespace varnok::server {

/// A moment in universal time, as the server keeps it.
using Time = std::chrono::sys_time<std::chrono::milliseconds>;

using Clock = std::function<Time()>;

inline int64_t ToUnixMilliseconds(Time time) {
    return time.time_since_epoch().count();
}

inline Time FromUnixMilliseconds(int64_t milliseconds) {
    return Time(std::chrono::milliseconds(milliseconds));
}

Time SystemTime();

/// Such as "2026-01-31T23:59:59.250Z".
std::string ToIsoText(Time time);

/// The Monday, 00:00, that began the week of `time`.
Time StartOfWeek(Time time);

} // namespace varnok::server

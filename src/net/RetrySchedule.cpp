/*
 * Works out the time of each further attempt from a doubling pause, the server's wish and the end
 * of the window.
 */
#include "net/RetrySchedule.h"

#include <algorithm>

namespace varnok {

RetrySchedule::RetrySchedule(const NetPatience& patience, TimePoint firstAttempt)
    : patience(patience), windowEnd(firstAttempt + patience.retryWindow), pause(patience.firstPause) {}

std::optional<RetrySchedule::TimePoint> RetrySchedule::NextAttempt(std::optional<std::chrono::seconds> retryAfter,
                                                                   TimePoint now) {
    if (now >= windowEnd) {
        return std::nullopt;
    }
    const std::chrono::milliseconds asked =
        std::min<std::chrono::milliseconds>(retryAfter.value_or(std::chrono::seconds(0)), patience.retryWindow);
    // With the defaults, a failure at 29 s with the pause at 8 s gives 30 s, the window's end; a
    // wish of 12 s gives 41 s.
    const TimePoint next = std::max(now + asked, std::min(now + pause, windowEnd));
    pause = std::min(pause * 2, patience.longestPause);
    return next;
}

} // namespace varnok

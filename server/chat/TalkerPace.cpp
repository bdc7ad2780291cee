/*
 * Keeps the pace as one time, `booked`, which each admitted post moves an interval ahead.
 */
#include "server/chat/TalkerPace.h"

#include <algorithm>

namespace varnok::server {

bool TalkerPace::Admit(Clock::time_point now) {
    const Clock::time_point from = std::max(booked, now);
    // With a burst of 10 every 300 ms the slack is 2700 ms: the tenth post at once finds 2700
    // booked and passes, the eleventh finds 3000.
    if (burst == 0 || from - now > Slack()) {
        return false;
    }
    booked = from + every;
    return true;
}

std::chrono::milliseconds TalkerPace::Wait(Clock::time_point now) const {
    const Clock::duration left = std::max(booked, now) - now - Slack();
    return std::chrono::ceil<std::chrono::milliseconds>(std::max(left, Clock::duration::zero()));
}

} // namespace varnok::server

#pragma once

#include <chrono>
#include <cstddef>

namespace varnok::server {

/// How fast one talker may post: a few posts at once, and one more each interval after. A post past it is refused and
/// does not count, so that a talker who waits as he is told is let through again.
class TalkerPace {
public:
    using Clock = std::chrono::steady_clock;

    TalkerPace(size_t burst, std::chrono::milliseconds every) : burst(burst), every(every) {}

    /// Whether a post now is within the pace.
    bool Admit(Clock::time_point now);
    /// How long from `now` until a post is admitted again.
    std::chrono::milliseconds Wait(Clock::time_point now) const;
    /// Whether it is as a new one would be: the posts admitted have all been spent at the pace.
    bool IsRested(Clock::time_point now) const { return booked <= now; }

private:
    /// How far ahead of `now` the posts admitted may have booked the link, so that `burst` may come at once.
    Clock::duration Slack() const { return every * static_cast<int>(burst > 0 ? burst - 1 : 0); }

    size_t burst;
    std::chrono::milliseconds every;
    /// When the posts admitted so far would have been spent at the pace: up to Slack() past now.
    Clock::time_point booked;
};

} // namespace varnok::server

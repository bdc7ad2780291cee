/*
 * Keeps a duration as one 64-bit tick count and converts it to and from larger units. The
 * factories that take a double go through Of, which rounds to the nearest tick and clamps extreme
 * counts; FromTicks and the operators work on the ticks as they are. Getters such as Hours give
 * one part of a split display, while the Total getters express the whole span in one unit.
 */
#pragma once

#include <compare>
#include <cstdint>

namespace varnok {

/// A signed length of time, in ticks of 100 ns.
class TimeSpan {
public:
    static constexpr int64_t kTicksPerMillisecond = 10'000;
    static constexpr int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
    static constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
    static constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
    static constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;

    constexpr TimeSpan() = default;

    static constexpr TimeSpan FromTicks(int64_t ticks) { return TimeSpan(ticks); }
    static constexpr TimeSpan FromMilliseconds(double count) { return Of(count, kTicksPerMillisecond); }
    static constexpr TimeSpan FromSeconds(double count) { return Of(count, kTicksPerSecond); }
    static constexpr TimeSpan FromMinutes(double count) { return Of(count, kTicksPerMinute); }
    static constexpr TimeSpan FromHours(double count) { return Of(count, kTicksPerHour); }
    static constexpr TimeSpan FromDays(double count) { return Of(count, kTicksPerDay); }

    constexpr int64_t Ticks() const { return ticks; }

    // The parts of a days, hours, minutes and seconds display; each is negative in a negative span.
    constexpr int Days() const { return static_cast<int>(ticks / kTicksPerDay); }
    // The remainder first drops the whole days: 25 hours give Days 1 and Hours 1. Division
    // truncates toward zero, so -90 seconds give Minutes -1 and Seconds -30.
    constexpr int Hours() const { return static_cast<int>(ticks % kTicksPerDay / kTicksPerHour); }
    constexpr int Minutes() const { return static_cast<int>(ticks % kTicksPerHour / kTicksPerMinute); }
    constexpr int Seconds() const { return static_cast<int>(ticks % kTicksPerMinute / kTicksPerSecond); }
    constexpr int Milliseconds() const { return static_cast<int>(ticks % kTicksPerSecond / kTicksPerMillisecond); }

    constexpr double TotalDays() const { return static_cast<double>(ticks) / kTicksPerDay; }
    constexpr double TotalHours() const { return static_cast<double>(ticks) / kTicksPerHour; }
    constexpr double TotalMinutes() const { return static_cast<double>(ticks) / kTicksPerMinute; }
    constexpr double TotalSeconds() const { return static_cast<double>(ticks) / kTicksPerSecond; }
    constexpr double TotalMilliseconds() const { return static_cast<double>(ticks) / kTicksPerMillisecond; }

    // Two spans at the factories' limit add up to about 6.9e18 ticks, which int64_t still holds;
    // three do not fit.
    constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(ticks + other.ticks); }
    constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(ticks - other.ticks); }
    constexpr TimeSpan operator-() const { return TimeSpan(-ticks); }
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    /// Longer than the whole calendar, yet short enough to add to any date without overflow.
    static constexpr int64_t kLongest = 4'000'000 * kTicksPerDay;

    constexpr explicit TimeSpan(int64_t ticks) : ticks(ticks) {}

    static constexpr TimeSpan Of(double count, int64_t unit) {
        const auto limit = static_cast<double>(kLongest / unit);
        // NaN fails both comparisons, so the negated test catches it too, and it becomes kLongest.
        // Testing before the cast matters, because converting a double that int64_t cannot hold is
        // undefined.
        if (!(count > -limit && count < limit)) {
            return TimeSpan(count < 0 ? -kLongest : kLongest);
        }
        // Whole units are multiplied as integers, so only the fraction meets floating-point
        // rounding: 1.5 seconds are 10'000'000 plus 5'000'000 ticks.
        const auto whole = static_cast<int64_t>(count);
        const double rest = (count - static_cast<double>(whole)) * static_cast<double>(unit);
        // The cast truncates toward zero, so half a tick is added away from zero first: 2.7
        // becomes 3.2 and then 3, and -2.7 becomes -3.
        return TimeSpan(whole * unit + static_cast<int64_t>(rest < 0 ? rest - 0.5 : rest + 0.5));
    }

    int64_t ticks = 0;
};

} // namespace varnok

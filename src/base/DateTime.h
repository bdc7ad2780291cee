#pragma once

#include <compare>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

#include "base/TimeSpan.h"

namespace varnok {

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// A moment in universal time, from the year 1 to 9999. The earliest moment, which is the default, means "no date".
/// Arithmetic stops at both ends.
class DateTime {
public:
    constexpr DateTime() = default;
    /// Throws std::out_of_range for a day or time that does not exist.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0);

    static constexpr DateTime None() { return {}; }
    static DateTime MaxValue();
    /// The device's clock. The game's rules use the server-synchronised one.
    static DateTime UtcNow();
    static DateTime FromTicks(int64_t ticks);
    static DateTime FromUnixSeconds(int64_t seconds);
    static DateTime FromUnixMilliseconds(int64_t milliseconds);

    /// Reads year-month-day (with '-', '/' or '.') or month/day/year, then an optional time and zone. A time without
    /// a zone is universal. Any other text, "None" and "" among them, is no date.
    static DateTime Parse(std::string_view text);
    static int DaysInMonth(int year, int month);

    constexpr bool IsNone() const { return ticks == 0; }
    /// Units of 100 ns since the year 1 began.
    constexpr int64_t Ticks() const { return ticks; }
    int64_t ToUnixSeconds() const;
    int64_t ToUnixMilliseconds() const;

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    int Millisecond() const { return TimeOfDay().Milliseconds(); }
    DayOfWeek GetDayOfWeek() const;
    /// The midnight that began this day.
    DateTime Date() const { return *this - TimeOfDay(); }
    TimeSpan TimeOfDay() const { return TimeSpan::FromTicks(ticks % TimeSpan::kTicksPerDay); }

    [[nodiscard]] DateTime AddMilliseconds(double count) const { return *this + TimeSpan::FromMilliseconds(count); }
    [[nodiscard]] DateTime AddSeconds(double count) const { return *this + TimeSpan::FromSeconds(count); }
    [[nodiscard]] DateTime AddMinutes(double count) const { return *this + TimeSpan::FromMinutes(count); }
    [[nodiscard]] DateTime AddHours(double count) const { return *this + TimeSpan::FromHours(count); }
    [[nodiscard]] DateTime AddDays(double count) const { return *this + TimeSpan::FromDays(count); }
    /// A day that the new month lacks becomes its last.
    [[nodiscard]] DateTime AddMonths(int count) const;
    [[nodiscard]] DateTime AddYears(int count) const;

    /// Fills in yyyy, MM, dd, HH, mm, ss and fff; everything else is copied.
    std::string ToString(std::string_view pattern) const;
    /// "2024-03-09 17:05:00Z", or the empty text for no date: the form of every saved date.
    std::string ToUniversalTimeString() const;
    /// "2024-03-09T17:05:00.000Z".
    std::string ToIsoString() const;

    DateTime operator+(TimeSpan span) const { return FromTicks(ticks + span.Ticks()); }
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    TimeSpan operator-(DateTime other) const { return TimeSpan::FromTicks(ticks - other.ticks); }
    constexpr auto operator<=>(const DateTime&) const = default;

private:
    int64_t ticks = 0;
};

std::ostream& operator<<(std::ostream& stream, DateTime date);

/// The device's own clock.
struct NowTime {
    static DateTime UTC_Time() { return DateTime::UtcNow(); }
};

} // namespace varnok

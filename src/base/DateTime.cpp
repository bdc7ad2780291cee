/*
 * Implements a date as a count of ticks since the start of year 1, with the calendar work left to
 * std::chrono. Parsing goes through DateReader, which consumes the text piece by piece and
 * converts a zone offset to universal time. The two ways in treat bad values differently: the
 * constructor throws for fields that make no date, while FromTicks clamps to the range of years 1
 * to 9999. The calendar getters compute their field from the ticks on each call.
 */
#include "base/DateTime.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <ostream>
#include <stdexcept>

#include <fmt/format.h>

#include "base/Text.h"

namespace varnok {
namespace {

namespace chrono = std::chrono;

constexpr int kLastYear = 9999;
constexpr int kMonthsPerYear = 12;
constexpr chrono::sys_days kFirstDay = chrono::year(1) / 1 / 1;
// The first day after the range, so that the last valid tick is one less than its start.
constexpr chrono::sys_days kEndDay = chrono::year(kLastYear + 1) / 1 / 1;
// The first day lies 719162 days before 1970, a negative count in chrono, hence the minus sign.
constexpr int64_t kUnixEpochTicks = -kFirstDay.time_since_epoch().count() * TimeSpan::kTicksPerDay;
constexpr int64_t kMaxTicks = (kEndDay - kFirstDay).count() * TimeSpan::kTicksPerDay - 1;

// Ticks are never negative, so the division rounds down to the start of the day.
chrono::sys_days DayOf(int64_t ticks) {
    return kFirstDay + chrono::days(ticks / TimeSpan::kTicksPerDay);
}

// The month is tested before DaysInMonth is called with it; the order of these conditions matters.
bool IsDay(int year, int month, int day) {
    return year >= 1 && year <= kLastYear && month >= 1 && month <= kMonthsPerYear && day >= 1 &&
           day <= DateTime::DaysInMonth(year, month);
}

// Also refuses the -1 of a missing number, as well as 24:00 and a leap second of 60.
std::optional<TimeSpan> ClockTime(int hour, int minute, int second) {
    if (hour < 0 || hour >= 24 || minute < 0 || minute >= 60 || second < 0 || second >= 60) {
        return std::nullopt;
    }
    return TimeSpan::FromSeconds((hour * 60 + minute) * 60 + second);
}

/// Reads one date text from left to right. A number that is missing reads as -1, which no field accepts.
class DateReader {
public:
    // Keeps only a view, so the text must outlive the reader.
    explicit DateReader(std::string_view text) : rest(text) {}

    // A date alone means midnight. Otherwise a time must follow, and any text left after the zone
    // makes the whole date invalid.
    std::optional<DateTime> Read() {
        const std::optional<DateTime> day = ReadDay();
        if (!day || rest.empty()) {
            return day;
        }
        if (!Take("T") && !Take(" ")) {
            return std::nullopt;
        }
        const std::optional<TimeSpan> time = ReadTime();
        const std::optional<TimeSpan> zone = ReadZone();
        if (!time || !zone || !rest.empty()) {
            return std::nullopt;
        }
        // The offset is subtracted to reach universal time: 09:00 at +09:00 becomes 00:00, and
        // 09:00 at -05:00 becomes 14:00.
        return *day + (*time - *zone);
    }

private:
    // Accepts year-month-day and month-day-year, told apart by whether the text starts with
    // exactly four digits.
    std::optional<DateTime> ReadDay() {
        const bool yearFirst = CountDigits() == 4;
        int year = Number(4);
        // Remembered so that the second separator must equal the first: "2024-03/05" is refused.
        const std::string_view separator = rest.substr(0, 1);
        if (!Take("-") && !Take("/") && !Take(".")) {
            return std::nullopt;
        }
        int month = Number(2);
        int day = Take(separator) ? Number(4) : -1;
        if (!yearFirst) {
            // For "03/05/2024" the three variables hold 3, 5 and 2024 at this point, and are moved
            // to month 3, day 5 and year 2024. The tuple copies them first, so none is overwritten
            // before it is read.
            std::tie(month, day, year) = std::tuple(year, month, day);
        }
        return IsDay(year, month, day) ? std::optional(DateTime(year, month, day)) : std::nullopt;
    }

    // Minutes are required and seconds are optional: "12:30" is read, "12" is not.
    std::optional<TimeSpan> ReadTime() {
        SkipSpaces();
        int hour = Number(2);
        const int minute = Take(":") ? Number(2) : -1;
        const int second = Take(":") ? Number(2) : 0;
        const TimeSpan fraction = Take(".") ? ReadFraction() : TimeSpan();
        SkipSpaces();
        if (Take("AM")) {
            // 12 AM is midnight, so "12:05 AM" becomes 0:05. With PM, 1 becomes 13 and 12 stays as
            // it is.
            hour = hour == 12 ? 0 : hour;
        } else if (Take("PM") && hour >= 0 && hour < 12) {
            hour += 12;
        }
        const std::optional<TimeSpan> time = ClockTime(hour, minute, second);
        return time ? std::optional(*time + fraction) : std::nullopt;
    }

    TimeSpan ReadFraction() {
        int64_t ticks = 0;
        // The first digit counts tenths, the next hundredths, so ".25" is a quarter of a second.
        // Digits finer than a tick add nothing, since the unit has reached 0, but they are still
        // consumed so that the zone can follow.
        for (int64_t unit = TimeSpan::kTicksPerSecond / 10; CountDigits() > 0; unit /= 10) {
            ticks += Number(1) * unit;
        }
        return TimeSpan::FromTicks(ticks);
    }

    std::optional<TimeSpan> ReadZone() {
        SkipSpaces();
        // A text without a zone is taken as universal time.
        if (rest.empty() || Take("Z") || Take("GMT")) {
            return TimeSpan();
        }
        const bool behind = Take("-");
        // Without a sign the hours become -1, which ClockTime refuses, so other zone names are not
        // accepted.
        const int hours = behind || Take("+") ? Number(2) : -1;
        // Reads "+09:00" and "+0900" alike, and "+09" with 0 minutes. After a colon the minutes
        // must be there.
        const int minutes = Take(":") || !rest.empty() ? Number(2) : 0;
        const std::optional<TimeSpan> offset = ClockTime(hours, minutes, 0);
        return offset && behind ? -*offset : offset;
    }

    // The search yields npos when nothing but digits is left, and the minimum turns that into the
    // remaining length.
    size_t CountDigits() const { return std::min(rest.find_first_not_of("0123456789"), rest.size()); }

    // Takes no more than maxDigits and leaves the rest in place, so in "123:00" the hour is 12 and
    // the colon expected next is not found.
    int Number(size_t maxDigits) {
        const std::string_view digits = rest.substr(0, std::min(CountDigits(), maxDigits));
        rest.remove_prefix(digits.size());
        return ParseInt(digits).value_or(-1);
    }

    // Ignores case, and consumes the word only when it matches, so alternatives can be tried one
    // after another.
    bool Take(std::string_view word) {
        const bool found = EqualsIgnoreCase(rest.substr(0, word.size()), word);
        rest.remove_prefix(found ? word.size() : 0);
        return found;
    }

    void SkipSpaces() { rest.remove_prefix(std::min(rest.find_first_not_of(' '), rest.size())); }

    std::string_view rest;
};

} // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    const std::optional<TimeSpan> time = ClockTime(hour, minute, second);
    if (!IsDay(year, month, day) || !time || millisecond < 0 || millisecond >= 1000) {
        throw std::out_of_range(fmt::format("{}-{}-{} {}:{}:{} is not a date", year, month, day, hour, minute, second));
    }
    const chrono::sys_days date = chrono::year(year) / month / day;
    ticks = (date - kFirstDay).count() * TimeSpan::kTicksPerDay + time->Ticks() +
            millisecond * TimeSpan::kTicksPerMillisecond;
}

DateTime DateTime::MaxValue() {
    return FromTicks(kMaxTicks);
}

DateTime DateTime::UtcNow() {
    using TickCount = chrono::duration<int64_t, std::ratio<1, TimeSpan::kTicksPerSecond>>;
    return FromTicks(kUnixEpochTicks +
                     chrono::floor<TickCount>(chrono::system_clock::now().time_since_epoch()).count());
}

// Results beyond either end stop at the first or last tick instead of wrapping round.
DateTime DateTime::FromTicks(int64_t ticks) {
    DateTime date;
    date.ticks = std::clamp<int64_t>(ticks, 0, kMaxTicks);
    return date;
}

DateTime DateTime::FromUnixSeconds(int64_t seconds) {
    return FromTicks(kUnixEpochTicks).AddSeconds(static_cast<double>(seconds));
}

DateTime DateTime::FromUnixMilliseconds(int64_t milliseconds) {
    return FromTicks(kUnixEpochTicks).AddMilliseconds(static_cast<double>(milliseconds));
}

// Gives None for unreadable text and does not throw, since ReadDay checks the fields before it
// constructs a date.
DateTime DateTime::Parse(std::string_view text) {
    return DateReader(Trim(text)).Read().value_or(None());
}

int DateTime::DaysInMonth(int year, int month) {
    return static_cast<int>(static_cast<unsigned>((chrono::year(year) / month / chrono::last).day()));
}

int64_t DateTime::ToUnixSeconds() const {
    // Both sides are divided before subtracting, which rounds down also before 1970: half a second
    // before the epoch gives -1, where dividing the difference would give 0.
    return ticks / TimeSpan::kTicksPerSecond - kUnixEpochTicks / TimeSpan::kTicksPerSecond;
}

int64_t DateTime::ToUnixMilliseconds() const {
    return ticks / TimeSpan::kTicksPerMillisecond - kUnixEpochTicks / TimeSpan::kTicksPerMillisecond;
}

int DateTime::Year() const {
    return static_cast<int>(chrono::year_month_day(DayOf(ticks)).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(chrono::year_month_day(DayOf(ticks)).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(chrono::year_month_day(DayOf(ticks)).day()));
}

DayOfWeek DateTime::GetDayOfWeek() const {
    // c_encoding counts from Sunday as 0 to Saturday as 6, and the cast relies on DayOfWeek using
    // the same numbers.
    return static_cast<DayOfWeek>(chrono::weekday(DayOf(ticks)).c_encoding());
}

// Counts in months from year 0, in 64 bits so that no count overflows. 2024-01-31 plus 1 gives
// 24289, which is year 2024 and remainder 1, so February; the day is cut to 29 and the time of day
// is kept.
DateTime DateTime::AddMonths(int count) const {
    const int64_t months = int64_t{Year()} * kMonthsPerYear + Month() - 1 + count;
    const auto year = static_cast<int>(months / kMonthsPerYear);
    if (year < 1 || year > kLastYear) {
        return year < 1 ? None() : MaxValue();
    }
    const auto month = static_cast<int>(months % kMonthsPerYear) + 1;
    return DateTime(year, month, std::min(Day(), DaysInMonth(year, month))) + TimeOfDay();
}

DateTime DateTime::AddYears(int count) const {
    // The clamp keeps the product within int. 9999 years already lead out of the range from any
    // date, so no result changes.
    return AddMonths(std::clamp(count, -kLastYear, kLastYear) * kMonthsPerYear);
}

std::string DateTime::ToString(std::string_view pattern) const {
    const std::pair<std::string_view, int> fields[] = {{"yyyy", Year()},      {"MM", Month()},  {"dd", Day()},
                                                       {"HH", Hour()},        {"mm", Minute()}, {"ss", Second()},
                                                       {"fff", Millisecond()}};
    std::string text(pattern);
    // Fields are replaced in turn wherever they occur in the pattern, padded to their own length:
    // month 3 becomes "03". Case tells months from minutes, and the digits put in cannot match a
    // later field.
    for (const auto& [field, number] : fields) {
        text = ReplaceAll(text, field, fmt::format("{:0{}}", number, field.size()));
    }
    return text;
}

std::string DateTime::ToUniversalTimeString() const {
    return IsNone() ? std::string() : ToString("yyyy-MM-dd HH:mm:ssZ");
}

std::string DateTime::ToIsoString() const {
    return ToString("yyyy-MM-ddTHH:mm:ss.fffZ");
}

std::ostream& operator<<(std::ostream& stream, DateTime date) {
    // Names the missing date in words, where ToUniversalTimeString leaves it empty.
    return stream << (date.IsNone() ? "no date" : date.ToIsoString());
}

} // namespace varnok

/*
 * Pins down how DateTime reads text, moves through the calendar and behaves at its limits.
 */
#include <gtest/gtest.h>

#include "base/DateTime.h"

namespace varnok {
namespace {

TEST(DateTime, ReadsEveryDateTextAsUniversalTime) {
    // Texts without an offset count as universal time. The others are shifted: 02:05 on 1 March at
    // +09:00 is 17:05 on 29 February, and so is 12:05 at -0500.
    for (const char* text : {"2024-02-29 17:05:00Z", "2024-02-29T17:05:00.000Z", " 2024/2/29 17:05 ",
                             "2024-03-01T02:05:00+09:00", "2024.02.29 12:05:00 -0500", "2/29/2024 5:05:00 PM"}) {
        EXPECT_EQ(DateTime::Parse(text).ToUniversalTimeString(), "2024-02-29 17:05:00Z") << text;
    }
    EXPECT_EQ(DateTime::Parse("2024-02-29T00:00:01.25Z").ToIsoString(), "2024-02-29T00:00:01.250Z");
}

TEST(DateTime, ReadsAnyOtherTextAsNoDate) {
    for (const char* text : {"", "NONE", "soon", "2024", "2023-02-29", "2024-01-01 24:00", "2024-01-01 10:00 x"}) {
        EXPECT_TRUE(DateTime::Parse(text).IsNone()) << text;
    }
    EXPECT_EQ(DateTime().ToUniversalTimeString(), "");
}

TEST(DateTime, FollowsTheCalendar) {
    const DateTime date(2024, 1, 31, 23, 30);
    EXPECT_EQ(date.GetDayOfWeek(), DayOfWeek::Wednesday);
    // A day that the target month lacks becomes its last day: 31 January gives 29 February in a
    // leap year, and two months back 30 November.
    EXPECT_EQ(date.AddMonths(1), DateTime(2024, 2, 29, 23, 30));
    EXPECT_EQ(date.AddMonths(-2), DateTime(2023, 11, 30, 23, 30));
    EXPECT_EQ(date.AddHours(0.5), DateTime(2024, 2, 1));
    EXPECT_EQ((date - date.Date()).TotalMinutes(), 1410);
    EXPECT_EQ(DateTime(2001, 9, 9, 1, 46, 40).ToUnixSeconds(), 1'000'000'000);
    // A tick is 100 nanoseconds, counted from the start of year 1, so the Unix epoch lies at
    // 62,135,596,800 seconds times 10,000,000.
    EXPECT_EQ(DateTime::FromUnixSeconds(0).Ticks(), 621'355'968'000'000'000);
}

TEST(DateTime, StopsAtTheEndsOfTheCalendar) {
    EXPECT_TRUE(DateTime().AddDays(-1).IsNone());
    EXPECT_EQ(DateTime::FromUnixSeconds(INT64_MAX).ToIsoString(), "9999-12-31T23:59:59.999Z");
}

} // namespace
} // namespace varnok

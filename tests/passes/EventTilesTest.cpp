/*
 * Checks an event tile's remaining-time label and its sale window against fixed moments around the
 * chart's dates, with no player interaction beyond entering the game.
 */
#include "rules/passes/EventTiles.h"
#include "tests/play/PlayTest.h"

namespace varnok {
namespace {

using EventTiles = PlayTest;
using Unit = EventTileTimeLeft::Unit;

// The chart's festival sells its packages from 2026-02-17 00:00:00 to 2026-03-16 23:59:59.
constexpr std::string_view kEvent = "Event_GoldDragon";

TEST_F(EventTiles, TheTimeLeftIsWrittenInDaysThenHoursThenCountedDownInItsLastHour) {
    game.Enter();
    const DateTime end = DateTime::Parse("2026-03-16T23:59:59Z");
    // Each case pairs the seconds before the end with the expected label. (23 * 60 + 59) * 60 =
    // 86,340 seconds is one minute short of a day and reads as 23 hours, the part hour dropped.
    const std::pair<double, EventTileTimeLeft> cases[] = {
        {24 * 3600, {Unit::Days, 1}},
        {(23 * 60 + 59) * 60, {Unit::Hours, 23}},
        {59 * 60 + 59, {Unit::Countdown, 0, 3599}},
    };
    for (const auto& [secondsLeft, expected] : cases) {
        EXPECT_EQ(GetEventTileTimeLeft(kEvent, end.AddSeconds(-secondsLeft)), expected) << secondsLeft;
    }
    EXPECT_TRUE(IsEventTileOnSale(kEvent, end));
    EXPECT_FALSE(IsEventTileOnSale(kEvent, end.AddSeconds(1)));
    EXPECT_TRUE(IsEventTileOnSale(kEvent, DateTime::Parse("2026-02-17T00:00:00Z")));
    EXPECT_FALSE(IsEventTileOnSale(kEvent, DateTime::Parse("2026-02-16T23:59:59Z")));
    EXPECT_TRUE(IsEventTileOnSale("Event_WithoutWindow", end.AddSeconds(1)));
}

} // namespace
} // namespace varnok

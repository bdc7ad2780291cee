/*
 * Feeds made-up failure times to a schedule and checks when it would try again, without waiting or
 * reading a clock.
 */
#include <gmock/gmock.h>

#include "net/RetrySchedule.h"

namespace varnok {
namespace {

using namespace std::chrono_literals;

const NetPatience kPatience{.retryWindow = 30s, .firstPause = 500ms, .longestPause = 8s};
const RetrySchedule::TimePoint kStart{};

/// The attempts that follow failures at these times, as offsets from the first attempt; -1 for none.
std::vector<std::chrono::milliseconds> Attempts(
    const std::vector<std::pair<std::chrono::milliseconds, std::optional<std::chrono::seconds>>>& failures) {
    RetrySchedule schedule(kPatience, kStart);
    std::vector<std::chrono::milliseconds> attempts;
    for (const auto& [at, retryAfter] : failures) {
        const std::optional<RetrySchedule::TimePoint> next = schedule.NextAttempt(retryAfter, kStart + at);
        attempts.push_back(next ? std::chrono::duration_cast<std::chrono::milliseconds>(*next - kStart) : -1ms);
    }
    return attempts;
}

// The pauses double from 500ms to 4s and then stay at 8s. After the failure at 23500ms another 8s
// would end at 31500ms, so the attempt is moved to the window's end at 30000ms; a failure there
// gets none.
TEST(RetrySchedule, PausesGrowToTheLongestAndTheLastEndsWithTheWindow) {
    EXPECT_THAT(Attempts({{0ms, {}},
                          {500ms, {}},
                          {1500ms, {}},
                          {3500ms, {}},
                          {7500ms, {}},
                          {15500ms, {}},
                          {23500ms, {}},
                          {30000ms, {}}}),
                testing::ElementsAre(500ms, 1500ms, 3500ms, 7500ms, 15500ms, 23500ms, 30000ms, -1ms));
}

// The wait of 3s replaces the first pause, yet the next one is already 1s. The 3600s count as 30s,
// from 4000ms to 34000ms, past the window's own end.
TEST(RetrySchedule, TheServersWishIsWaitedOutButCountsForNoMoreThanAWindow) {
    EXPECT_THAT(Attempts({{0ms, 3s}, {3000ms, {}}, {4000ms, 3600s}, {34000ms, {}}}),
                testing::ElementsAre(3000ms, 4000ms, 34000ms, -1ms));
}

} // namespace
} // namespace varnok

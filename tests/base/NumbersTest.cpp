/*
 * Pins down the numeric conversions at their limits and the repeatable behaviour of the random
 * sources.
 */
#include <set>

#include <gtest/gtest.h>

#include "base/Numeric.h"
#include "base/Rand.h"

namespace varnok {
namespace {

/// Rolls 0, 1, 2 and so on.
class CountingSource : public RandomSource {
public:
    int64_t RangeLong(int64_t, int64_t) override { return next++; }

private:
    int64_t next = 0;
};

TEST(Numeric, IsDefinedAtTheEdges) {
    EXPECT_EQ(CutToInt(-2.9), -2);
    EXPECT_EQ(CutToInt(3e9f), INT32_MAX);
    EXPECT_EQ(CutToLong(9223372036854775808.0), INT64_MAX);
    EXPECT_EQ(CutToLong(NAN), 0);
    // A half is not rounded up here: 2.5 gives 2, its even neighbour.
    EXPECT_EQ(RoundToInt(2.5), 2);
    EXPECT_EQ(WrappingAdd(INT32_MAX, 1), INT32_MIN);
    EXPECT_EQ(SaturatingMultiply(INT64_MAX, -2), INT64_MIN);
}

TEST(RandomSource, RepeatsForOneSeedAndExcludesTheUpperEnd) {
    RandomSource first(7);
    RandomSource second(7);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        const int roll = first.Range(-1, 3);
        EXPECT_EQ(roll, second.Range(-1, 3));
        seen.insert(roll);
    }
    EXPECT_EQ(seen, std::set({-1, 0, 1, 2}));
    EXPECT_EQ(first.Range(5, 5), 5);
}

TEST(Rand, ReadsItsPoolInACycle) {
    CountingSource source;
    Rand::Refill(source);
    int passed = 0;
    for (int i = 0; i < 10'000; ++i) {
        passed += Rand::Percent(25);
    }
    // The rolls count up from 0, and 2501 passes fit the rolls 0 to 2500, both ends included.
    // After 10,000 draws the reading is back at 0, which even Percent(0) accepts, and Random then
    // gives the next number, 1.
    EXPECT_EQ(passed, 2501);
    EXPECT_TRUE(Rand::Percent(0));
    EXPECT_EQ(Rand::Random(), 1);
}

} // namespace
} // namespace varnok

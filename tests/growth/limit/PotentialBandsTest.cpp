#include <gtest/gtest.h>

#include "base/Rand.h"
#include "data/rows/EquipmentTables.h"
#include "rules/upgrades/PotentialBands.h"
#include "tests/base/ScriptedSource.h"

namespace varnok {
namespace {

/// As the loader leaves a row: band chances as running totals from the top band down, and a fifth of the range.
EquipmentLimitTable Row(int min, int max, int decimals, std::vector<int> suffix = {100, 60, 30, 12, 3}) {
    return {.limitPassiveSkill_MinValue = min,
            .limitPassiveSkill_MaxValue = max,
            .limitPassiveSkillDataRound = decimals,
            .listPassiveSkillValuePercents = std::move(suffix),
            .passiveSkillValueGap = static_cast<float>(max - min) / 5};
}

TEST(PotentialBands, WholeAndTwoDecimalBandsMeetWithoutGapsOrOverlapsAndAnEmptyBandHoldsItsLowEnd) {
    struct Case {
        EquipmentLimitTable row;
        std::vector<PotentialBand> bands;
    };
    const std::vector<Case> cases{
        {Row(10, 20, 0), {{10, 12}, {13, 14}, {15, 16}, {17, 18}, {19, 20}}},
        {Row(1, 2, 2), {{100, 120}, {121, 140}, {141, 160}, {161, 180}, {181, 200}}},
        // Counted in floats, some bands would start a hundredth early.
        {Row(1, 3, 2), {{100, 140}, {141, 180}, {181, 220}, {221, 260}, {261, 300}}},
        // A fifth of 2 is 0.4: every band would end below its start.
        {Row(1, 3, 0), {{1, 1}, {2, 2}, {2, 2}, {3, 3}, {3, 3}}},
    };
    for (const Case& test : cases) {
        for (int band = 0; band < 5; ++band) {
            EXPECT_EQ(GetPotentialBand(test.row, band), test.bands[band])
                << test.row.limitPassiveSkill_MinValue << "-" << test.row.limitPassiveSkill_MaxValue << " band "
                << band;
        }
    }
}

TEST(PotentialBands, TheRatePopupShowsEachBandsEndsAndItsOwnChance) {
    EquipmentLimitTable percent = Row(1, 2, 2);
    percent.isMarkPercent = true;
    EXPECT_EQ(FormatPotentialBand(percent, 0), "1.00% - 1.20% (40%)");
    EXPECT_EQ(FormatPotentialBand(percent, 1), "1.21% - 1.40% (30%)");
    EXPECT_EQ(FormatPotentialBand(percent, 4), "1.81% - 2.00% (3%)");
    EXPECT_EQ(FormatPotentialBand(Row(10, 20, 0), 1), "13 - 14 (30%)");
    EXPECT_EQ(FormatPotentialBand(Row(5000, 20000, 0), 4), "17001 - 20000 (3%)");
    // The two-decimal pattern writes no zero before the point.
    EXPECT_EQ(FormatPotentialBand(Row(0, 1, 2), 1), ".21 - .40 (30%)");
}

TEST(PotentialBands, TheBandPickTriesTheTopBandFirstAndFallsBackToBandZeroWithoutAChance) {
    // Band 4 needs an entry up to 300, band 3 up to 1200; the pool's first entry is 301, its second 1200.
    ScriptedSource pool({301, 1200, 9999, 9999, 9999, 9999, 9999, 0});
    Rand::Refill(pool);
    EXPECT_EQ(PickPotentialBand(Row(10, 20, 0)), 3);
    // A whole pass without a winner starts again from the top, where the entry of 0 wins.
    EXPECT_EQ(PickPotentialBand(Row(10, 20, 0, {90, 60, 30, 12, 3})), 4);
    EXPECT_EQ(PickPotentialBand(Row(10, 20, 0, {0, 0, 0, 0, 0})), 0);
    EXPECT_EQ(PickPotentialBand(Row(10, 20, 0, {})), 0);
}

TEST(PotentialBands, AValueIsDrawnOverTheWholeBandEndsIncluded) {
    ScriptedSource pool({0}, 9999);
    Rand::Refill(pool);
    ScriptedSource values({190});
    const float value = GetRandomPotentialValue(Row(1, 2, 2), values);
    EXPECT_EQ(values.lastRange, (std::pair<int64_t, int64_t>{181, 201}));
    EXPECT_FLOAT_EQ(value, 1.90f);
    // The pool's 9999s fail every band above 0, whose running total of 100 always wins.
    ScriptedSource whole({12});
    EXPECT_EQ(GetRandomPotentialValue(Row(10, 20, 0), whole), 12);
    EXPECT_EQ(whole.lastRange, (std::pair<int64_t, int64_t>{10, 13}));
}

TEST(PotentialBands, TypeChancesAreTheStepsOfTheRunningTotal) {
    std::vector<EquipmentLimitTable> rows(4);
    const std::array totals{40, 70, 90, 100};
    for (size_t i = 0; i < rows.size(); ++i) {
        rows[i].limitPassiveSkillPercent = totals[i];
    }
    std::vector<int> chances;
    for (size_t i = 0; i < rows.size(); ++i) {
        chances.push_back(GetPotentialTypeChance(rows, i));
    }
    EXPECT_EQ(chances, (std::vector<int>{40, 30, 20, 10}));
}

} // namespace
} // namespace varnok

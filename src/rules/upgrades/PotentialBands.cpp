/*
 * Splits a potential's range into bands, picks a band by chance, rolls a value in it and formats
 * the band for display. Rolling and display both go through GetPotentialBand, which works in the
 * row's steps; only the last stage divides hundredths back into a decimal value. The rows hold two
 * kinds of running totals: band chances add up from the top band down, type chances from the first
 * row on.
 */
#include "rules/upgrades/PotentialBands.h"

#include <cmath>

#include "base/Format.h"
#include "base/Rand.h"
#include "data/rows/EquipmentTables.h"

namespace varnok {
namespace {

constexpr int kHundredths = 100;
/// A row's range is cut into bands a fifth of it wide: (Max - Min) / 5 in hundredths.
constexpr int kHundredthsPerBandUnit = kHundredths / 5;
/// The most passes of the band pick: with a positive chance, one in ten thousand rolls wins, so this is never reached.
constexpr int kMostBandPasses = 10'000;

bool HasDecimals(const EquipmentLimitTable& row) {
    return row.limitPassiveSkillDataRound != 0;
}

int Trunc(float value) {
    return static_cast<int>(value);
}

int BandCount(const EquipmentLimitTable& row) {
    return static_cast<int>(row.listPassiveSkillValuePercents.size());
}

} // namespace

int GetPotentialValueSteps(const EquipmentLimitTable& row) {
    return HasDecimals(row) ? kHundredths : 1;
}

PotentialBand GetPotentialBand(const EquipmentLimitTable& row, int band) {
    const int min = row.limitPassiveSkill_MinValue;
    PotentialBand range;
    if (HasDecimals(row)) {
        // For a range of 1 to 2 the width is 20 hundredths: band 0 is 100 to 120 and band 1 is 121
        // to 140. The extra 1 in the low end keeps neighbouring bands from sharing a value.
        const int width = (row.limitPassiveSkill_MaxValue - min) * kHundredthsPerBandUnit;
        range.low = band == 0 ? kHundredths * min : kHundredths * min + 1 + band * width;
        range.high = kHundredths * min + (band + 1) * width;
    } else {
        // In single precision, as the chart's band width is.
        const float gap = row.passiveSkillValueGap;
        const float minValue = static_cast<float>(min);
        range.low = band == 0 ? min : Trunc(minValue + 1 + static_cast<float>(band) * gap);
        // `end` is the first value past the band. With a minimum of 10 and a gap of 2, band 0 is
        // 10 to 12 and band 1 is 13 to 14, so band 0 also takes the minimum itself.
        const int end = band == 0 ? Trunc(minValue + 1 + gap) : Trunc(static_cast<float>(range.low) + gap);
        range.high = end - 1;
    }
    // A gap below 1 can put the end at or under the low end: minimum 1 and gap 0.4 give band 1 a
    // low of 2 and a high of 1, which is raised to 2.
    range.high = std::max(range.high, range.low);
    return range;
}

int GetPotentialBandChance(const EquipmentLimitTable& row, int band) {
    const std::vector<int>& suffix = row.listPassiveSkillValuePercents;
    // Totals of 100, 80, 60 give band 0 a chance of 20 and band 2, with nothing above it, its
    // whole 60.
    const int above = band + 1 < BandCount(row) ? suffix[band + 1] : 0;
    return suffix.at(band) - above;
}

int PickPotentialBand(const EquipmentLimitTable& row) {
    const std::vector<int>& suffix = row.listPassiveSkillValuePercents;
    // Also true for an empty list, so the passes below start only when some band can win.
    if (std::ranges::none_of(suffix, [](int chance) { return chance > 0; })) {
        return 0;
    }
    for (int pass = 0; pass < kMostBandPasses; ++pass) {
        for (int band = BandCount(row) - 1; band >= 0; --band) {
            if (Rand::Percent(suffix[band])) {
                return band;
            }
        }
    }
    return 0;
}

float GetRandomPotentialValue(const EquipmentLimitTable& row, RandomSource& random) {
    const PotentialBand band = GetPotentialBand(row, PickPotentialBand(row));
    const int steps = GetPotentialValueSteps(row);
    // The + 1 lets the high end be rolled too. Only this draw uses `random`; the band pick goes
    // through Rand.
    const int value = random.Range(band.low, band.high + 1);
    return steps == 1 ? static_cast<float>(value) : static_cast<float>(value) / static_cast<float>(steps);
}

int GetPotentialTypeChance(std::span<const EquipmentLimitTable> rows, size_t index) {
    // Totals of 30, 70, 100 give 30, 40 and 30.
    const int below = index == 0 ? 0 : rows[index - 1].limitPassiveSkillPercent;
    return rows[index].limitPassiveSkillPercent - below;
}

std::string FormatPotentialBand(const EquipmentLimitTable& row, int band) {
    const PotentialBand range = GetPotentialBand(row, band);
    const int chance = GetPotentialBandChance(row, band);
    const std::string mark = row.isMarkPercent ? "%" : "";
    if (!HasDecimals(row)) {
        return Format("{0}{3} - {1}{3} ({2}%)", range.low, range.high, chance, mark);
    }
    const auto decimal = [](int hundredths) { return static_cast<double>(hundredths) / kHundredths; };
    return Format("{0:#,##.00}{3} - {1:#,##.00}{3} ({2}%)", decimal(range.low), decimal(range.high), chance, mark);
}

} // namespace varnok

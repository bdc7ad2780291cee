#pragma once

#include <span>
#include <string>

#include "base/RandomSource.h"

namespace varnok {

struct EquipmentLimitTable;

/// The values that one band of a potential can take, both ends included, counted in the row's steps: whole numbers,
/// or hundredths for a row with two decimals. The roll and the shown ranges both come from here, so they agree.
struct PotentialBand {
    int low = 0;
    int high = 0;
    bool operator==(const PotentialBand&) const = default;
};

/// 1 for a row of whole numbers, 100 for one with two decimals.
int GetPotentialValueSteps(const EquipmentLimitTable& row);
/// A band that would come out empty, as the narrow whole-number rows may, holds only its low end.
PotentialBand GetPotentialBand(const EquipmentLimitTable& row, int band);
/// In percent: the bands are stored as running totals from the top band down.
int GetPotentialBandChance(const EquipmentLimitTable& row, int band);
/// The bands are tried from the top one down, each on its own roll of the percent pool, pass after pass; a row whose
/// bands cannot win at all takes band 0.
int PickPotentialBand(const EquipmentLimitTable& row);
/// A value of a band picked as above.
float GetRandomPotentialValue(const EquipmentLimitTable& row, RandomSource& random = RandomSource::Shared());

/// In percent, one for each row of a limit group, whose column holds running totals.
int GetPotentialTypeChance(std::span<const EquipmentLimitTable> rows, size_t index);
/// What a band shows: "13 - 14 (20%)", or "1.21% - 1.40% (20%)".
std::string FormatPotentialBand(const EquipmentLimitTable& row, int band);

} // namespace varnok

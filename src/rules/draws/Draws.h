#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "base/RandomSource.h"

// The draws that the game makes itself. Those of the equipment boxes are the server's.

namespace varnok {

struct UserData;

struct EquipmentLimitTable;

namespace Rand_SectionRate {

/// Picks a potential of a limit group. The last row also takes what the percents leave of 100; no rows give -1.
int GetLimitUpRateIndex(std::span<const EquipmentLimitTable> liEquipmentLimitTables,
                        RandomSource& random = RandomSource::Shared());

} // namespace Rand_SectionRate

namespace DropItemRandom {

/// Draws from a drop box `count` times. The ids are keys of `dicDropBoxToEquipmentTable`.
std::vector<int> GetItemList(int dropBoxTypeId, int count, RandomSource& random = RandomSource::Shared());

} // namespace DropItemRandom

namespace VarnokLegacyGachaRandom {

constexpr int kNoLegacy = -1;

/// A legacy at its top level gives kNoLegacy and leaves the draw: draw again. So does a type with none left.
int GetVarnokLegacyGacha_One(const UserData& user, std::string_view legacyType,
                             RandomSource& random = RandomSource::Shared());

} // namespace VarnokLegacyGachaRandom
} // namespace varnok

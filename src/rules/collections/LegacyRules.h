#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/RandomSource.h"
#include "rules/Refusal.h"

namespace varnok {

class UserData;
struct VarnokLegacyTypeTable;

// Legacy draws: each draw of a type picks one of its legacies by weight and raises it a level, up to its top.

/// The four types, in the order of their buttons.
inline constexpr std::string_view kLegacyTypes[] = {"Legacy_Gold", "Legacy_TrainingPoint", "Legacy_Gem",
                                                    "Legacy_RiftPoint"};
/// Every batch that the result panel may buy again.
inline constexpr int kLegacyBatches[] = {1, 10, 30, 100};

/// A rising price grows with the player's step counter of its coin; any other is fixed.
bool HasRisingPrice(const VarnokLegacyTypeTable& type);
/// The price of the next `count` draws: a rising price walks the steps one draw at a time.
int64_t GetLegacyBatchPrice(const UserData& user, const VarnokLegacyTypeTable& type, int count);
/// The type's name, in the player's language.
std::string GetLegacyTypeName(std::string_view legacyType);
/// What its legacies may still gain in levels.
int64_t CountRemainingLegacyLevels(const UserData& user, std::string_view legacyType);

/// The coin that is short for the batch, as the toast of a lacking coin takes it.
std::optional<Refusal> FindLegacyPriceRefusal(const UserData& user, const VarnokLegacyTypeTable& type, int count);
/// Fewer levels left than draws.
std::optional<Refusal> FindLegacyLevelRefusal(const UserData& user, const VarnokLegacyTypeTable& type, int count);

/// What a batch drew, in order.
struct LegacyBatch {
    std::vector<int> drawn;
    int64_t price = 0;
};
/// Only once neither check refuses: draws, moves the step counter, pays, and saves the wallet with the legacies.
LegacyBatch PurchaseLegacies(UserData& user, const VarnokLegacyTypeTable& type, int count,
                             RandomSource& random = RandomSource::Shared());
/// What goes with the save: each drawn legacy's draws, level after them and top level, as {"1003":"[2,7,50]"}.
std::string MakeLegacyGainData(const UserData& user, const std::vector<int>& drawn);

} // namespace varnok

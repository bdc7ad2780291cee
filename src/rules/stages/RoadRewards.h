#pragma once

#include <array>

#include "rules/stages/Road.h"
#include "rules/stages/StageRewards.h"

// What the normal and hard stages pay. Both look their events up under the normal stages.

namespace varnok {

/// None at the highest level, or for a stage that gives no experience.
std::optional<RewardLine> FindExperienceLine(const UserData& user, const StageTable& row);

/// The coins of one clear, in the order in which they are shown and added.
std::vector<RewardLine> RollRoadCoins(const UserData& user, const Road& road, const StageTable& row, RewardRates rates,
                                      bool isFirstClear);

int RollRoadDropCount(const StageTable& row);

/// That entry of the row's event coins, if it names a coin that is being handed out now.
std::optional<RewardLine> FindEventCoinLine(const StageTable& row, size_t index);

inline int64_t AverageGold(const StageTable& row) {
    return (int64_t{row.rewardGoldMin} + row.rewardGoldMax) / 2;
}

/// What repeating a stage at the player's best time pays of one coin, without events.
struct CoinYield {
    static constexpr std::array kSpanSeconds = {60, 3600, 28'800};

    std::string coinType;
    std::array<int64_t, kSpanSeconds.size()> values;
};

std::vector<CoinYield> GetStageYields(const UserData& user, const Road& road, int stageId, RewardRates rates);

} // namespace varnok

#pragma once

#include <vector>

#include "rules/stages/StageRewards.h"

namespace varnok {

class UserData;

/// What the hero has earned, by the whole minute, at the furthest normal stage while the game was closed.
struct OfflineReward {
    /// No more than the limit.
    float totalSeconds = 0;
    std::vector<RewardLine> lines;
};

OfflineReward QuoteOfflineReward(const UserData& user, float totalSeconds, const RewardRates& rates);

/// Pays it that many times over, settles this login's reward, and saves. Gives the coins that were paid.
std::vector<RewardLine> ClaimOfflineReward(UserData& user, const OfflineReward& reward, int multiple);

} // namespace varnok

#pragma once

#include "rules/stages/Rifts.h"

// All that winning or sweeping a floor of a rift does to the player.

namespace varnok {

class UserData;

/// Uses a ticket and a run of the series, moves the progress on, pays, and fills the deep rift's gauge. The rest is
/// saved when the player leaves the result.
StagePayout SettleRiftClear(UserData& user, const Rift& rift, int stageId, RewardRates rates);

/// Uses a ticket, pays a cleared floor and saves everything. Progress, runs and the rank stay as they are.
StagePayout SweepRift(UserData& user, const Rift& rift, int stageId, RewardRates rates);

} // namespace varnok

#pragma once

#include "rules/stages/Road.h"
#include "rules/stages/StageRewards.h"

// All that winning or sweeping a normal or hard stage does to the player.

namespace varnok {

/// Moves the player on and pays him. The wallet, the bag and his progress are saved when he leaves the result.
/// The experience is only listed: the battle has given it.
StagePayout SettleRoadClear(UserData& user, const Road& road, int stageId, float clearTotalSeconds, RewardRates rates);

/// Pays a boss stage that was cleared before, experience included, for one repeat, and saves everything.
StagePayout SweepBossStage(UserData& user, const Road& road, int stageId, RewardRates rates);

} // namespace varnok

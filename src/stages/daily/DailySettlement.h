#pragma once

#include "rules/stages/StageRewards.h"

// All that winning or sweeping a weapon trial does to the player.

namespace varnok {

class UserData;
struct DailyStageTable;

/// The training points, the gold and the weapon point of one run, in the order in which they are shown.
std::vector<RewardLine> RollDailyCoins(const DailyStageTable& row, RewardRates rates);

/// Uses a ticket and a run of the series, moves the style's progress on, and pays. The wallet and the progress are
/// saved when the player leaves the result.
StagePayout SettleDailyClear(UserData& user, int stageId, RewardRates rates);

/// Uses a ticket, pays a cleared trial and saves everything. Progress and runs stay as they are.
StagePayout SweepDailyStage(UserData& user, int stageId, RewardRates rates);

} // namespace varnok

#pragma once

#include "rules/stages/Ladders.h"
#include "rules/stages/StageRewards.h"

namespace varnok {

class UserData;

/// Moves the player on by one stage and pays its prize. The wallet, the progress and the item are saved when he
/// leaves the result; the item book at once.
StagePayout SettleLadderClear(UserData& user, const Ladder& ladder, int stageId, RewardRates rates);

} // namespace varnok

#pragma once

#include <vector>

#include "rules/stages/StageRewards.h"

// What an ended raid attempt does to the player: its pay, the boss's health, the ticket of a loss, and the best
// score. A clear spends no ticket; a loss keeps the damage done for the next attempt.

namespace varnok {

struct CharacterStatus;
struct RaidStageTable;

/// How the fight ended, as the scene hands it on.
struct RaidOutcome {
    bool isClear = false;
    float clearTotalSeconds = 0;
    double remainEnemyHp = 0; ///< 0 after a clear.
};

/// What the result shows of the settlement.
struct RaidSettlement {
    StagePayout payout;
    double remainEnemyHpPercent = 0;
    double score = 0;
    bool isNewBest = false; ///< The score beat the best; it is to be uploaded.
};

/// An attempt that ends within the weekly reset, or that began before the reset and ends after it, counts for
/// nothing: the reset has already put the raid back on its first stage.
bool IsRaidResultDiscarded(const UserData& user, int currentStage, bool isInResetWindow);

/// The coins of an attempt: the loss pay, or the stage's rewards with the leader's gold and training rates.
std::vector<RewardLine> GetRaidRewardLines(const RaidStageTable& row, bool isClear, const CharacterStatus& leader);

/// Settles the attempt at `currentStage` on the player's state. It saves nothing.
RaidSettlement SettleRaid(UserData& user, int currentStage, const RaidOutcome& outcome, const CharacterStatus& leader);

} // namespace varnok

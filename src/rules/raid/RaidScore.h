#pragma once

#include <cstdint>

// The raid's place on the weekly board, as one number: the stage times 100000, plus 100 for each percent of the
// boss's health taken, where a clear counts as 100 percent.

namespace varnok {

struct UserData;

/// The health left in percent with two decimals, worked in single precision as the board has always stored it.
double GetRemainEnemyHpPercent(double remainEnemyHp, double enemyHp);

double GetRaidRankScore(int raidStageId, double remainEnemyHpPercent);

/// Writes the score as the player's best when it beats the best, and says whether it did so. The caller uploads it.
bool TakeRaidRankScore(UserData& user, double score);

/// The value that the board receives.
int64_t GetRaidRankUpload(double score);

} // namespace varnok

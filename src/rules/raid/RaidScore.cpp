/*
 * Packs the stage and the boss's remaining health into one score, and keeps the player's best.
 */
#include "rules/raid/RaidScore.h"

#include "state/UserData.h"

namespace varnok {
namespace {

constexpr int kStageWeight = 100'000;
constexpr int kClearWeight = 10'000;
constexpr double kHundredthsPerUnit = 10'000;
constexpr float kHundredth = 0.01f;
constexpr double kScorePerPercent = -100.0;

} // namespace

double GetRemainEnemyHpPercent(double remainEnemyHp, double enemyHp) {
    // Without a full health to divide by, the result is 0 percent left, which scores like a clear.
    if (enemyHp <= 0) {
        return 0;
    }
    const auto hundredths = static_cast<int32_t>(remainEnemyHp / enemyHp * kHundredthsPerUnit);
    return static_cast<float>(hundredths) * kHundredth;
}

double GetRaidRankScore(int raidStageId, double remainEnemyHpPercent) {
    // Stage 3 with 25 percent left gives 310000 - 2500 = 307500. A clear gives 310000, still below
    // the 400000 where stage 4 starts.
    return (raidStageId * kStageWeight + kClearWeight) + remainEnemyHpPercent * kScorePerPercent;
}

bool TakeRaidRankScore(UserData& user, double score) {
    UserRankData& best = user.rankData.rankRaidStage;
    // An equal score is not a new best.
    if (score <= best.score) {
        return false;
    }
    best.score = score;
    return true;
}

int64_t GetRaidRankUpload(double score) {
    return static_cast<int64_t>(score);
}

} // namespace varnok

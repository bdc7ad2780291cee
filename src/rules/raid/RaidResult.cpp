/*
 * Turns an ended raid attempt into coins, progress and a score on the player's state. SettleRaid
 * takes the pay from GetRaidRewardLines, then moves the stage on or records the loss, and last
 * offers the score as a new best. It does not ask IsRaidResultDiscarded itself, so a caller has to
 * do that first.
 */
#include "rules/raid/RaidResult.h"

#include "base/Numeric.h"
#include "data/CDataManager.h"
#include "rules/raid/RaidScore.h"
#include "rules/stats/CharacterStatus.h"
#include "state/UserData.h"

namespace varnok {
namespace {

constexpr char kRaidPoint[] = "RaidPoint";
constexpr char kRaidTicket[] = "RaidStageTicket";

int64_t ScaleReward(int64_t value, float rate) {
    return CutToLong(static_cast<float>(value) * rate);
}

} // namespace

bool IsRaidResultDiscarded(const UserData& user, int currentStage, bool isInResetWindow) {
    // A reset during the fight shows as a possible stage below the one fought: back on stage 1
    // after an attempt at stage 7, the result is dropped.
    return isInResetWindow || user.stageData.raidPossibleStageType1 < currentStage;
}

std::vector<RewardLine> GetRaidRewardLines(const RaidStageTable& row, bool isClear, const CharacterStatus& leader) {
    if (!isClear) {
        // The loss pay is fixed; the leader's rates do not touch it.
        return {{kRaidPoint, row.failRewardValue}};
    }
    std::vector<RewardLine> lines;
    // The shorter list sets the end, so a type without a value pays nothing.
    for (size_t i = 0; i < row.liRewardTypes.size() && i < row.liRewardValues.size(); ++i) {
        const std::string& type = row.liRewardTypes[i];
        float rate = 1;
        if (type == "Gold") {
            rate = leader.goldRate;
        } else if (type == "TrainingPoint") {
            rate = leader.trainingPointRate;
        }
        lines.push_back({type, ScaleReward(row.liRewardValues[i], rate)});
    }
    return lines;
}

RaidSettlement SettleRaid(UserData& user, int currentStage, const RaidOutcome& outcome, const CharacterStatus& leader) {
    const auto& stages = CDataManager::dicRaidStageTable;
    const RaidStageTable& row = stages.At(currentStage);
    RaidSettlement settlement;
    settlement.remainEnemyHpPercent = GetRemainEnemyHpPercent(outcome.remainEnemyHp, row.enemyHp);

    std::vector<RewardLine> lines = GetRaidRewardLines(row, outcome.isClear, leader);
    for (const RewardLine& line : lines) {
        // A line of 0 adds no coins but still goes into the payout.
        if (line.amount != 0) {
            user.coinData.AddCoin(line.coinType, line.Total());
        }
    }
    // The lines are moved out only after the loop above has paid them.
    settlement.payout.lines = std::move(lines);

    if (outcome.isClear) {
        // The possible stage moves on even past the last row, so the row is looked up before its
        // health is read.
        const int next = currentStage + 1;
        user.stageData.raidPossibleStageType1 = next;
        // After the last boss the health stays as it was.
        if (stages.Contains(next)) {
            user.raidData.currentEnemyHp = stages.At(next).enemyHp;
        }
    } else {
        user.raidData.currentEnemyHp = outcome.remainEnemyHp;
        ++user.raidData.raidStageTicketUsedCount;
        user.coinData.ConsumeCoin(kRaidTicket, 1);
    }
    settlement.score = GetRaidRankScore(row.raidStageId, settlement.remainEnemyHpPercent);
    settlement.isNewBest = TakeRaidRankScore(user, settlement.score);
    return settlement;
}

} // namespace varnok

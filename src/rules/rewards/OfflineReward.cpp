/*
 * Works out what was earned while the game was closed and pays it. The quote changes nothing, so
 * it can be shown first; the claim then takes that same quote with a multiple and marks the reward
 * as received.
 */
#include "rules/rewards/OfflineReward.h"

#include "base/Numeric.h"
#include "data/CDataManager.h"
#include "state/LogCategory.h"
#include "state/UserData.h"

namespace varnok {
namespace {

constexpr int kSecondsPerMinute = 60;

int64_t PerMinute(std::string_view type, int64_t value, const RewardRates& rates) {
    // The boost is rounded up per minute, before the minutes are multiplied in: 15 at a rate of
    // 1.1 is 16.5, so 17, and ten minutes pay 170.
    const auto boosted = [value](float rate) { return CutToLong(std::ceil(static_cast<float>(value) * rate)); };
    if (type == "Gold") {
        return boosted(rates.gold);
    }
    return type == "TrainingPoint" ? boosted(rates.trainingPoint) : value;
}

} // namespace

OfflineReward QuoteOfflineReward(const UserData& user, float totalSeconds, const RewardRates& rates) {
    const auto limit = static_cast<float>(CDataManager::GetConst("Offline_Reward_Limit_Time"));
    OfflineReward reward{std::min(totalSeconds, limit)};
    // A begun minute pays nothing: 150 seconds count as 2 minutes.
    const int totalMinute = CutToInt(reward.totalSeconds) / kSecondsPerMinute;

    // Whoever has cleared the last stage stands one beyond the chart.
    const int furthest = user.stageData.normalPossibleStage;
    // With 100 stages, a player standing at 101 is paid by stage 100.
    const StageTable& stageTable =
        CDataManager::dicStageTable.At(std::min(furthest, CDataManager::dicStageTable.Count()));
    for (size_t index = 0; index < stageTable.liOfflineRewardTypes.size(); ++index) {
        const std::string& type = stageTable.liOfflineRewardTypes[index];
        // The two lists are parallel. Every type needs a value, as at() throws when the values run
        // short; a value of 0 gives no line.
        if (const int64_t value = stageTable.liOfflineRewardValues.at(index); value > 0) {
            reward.lines.push_back({type, SaturatingMultiply(PerMinute(type, value, rates), totalMinute)});
        }
    }
    return reward;
}

std::vector<RewardLine> ClaimOfflineReward(UserData& user, const OfflineReward& reward, int multiple) {
    SaveTogether together(user);
    std::vector<RewardLine> coins;
    for (const RewardLine& line : reward.lines) {
        const int64_t amount = SaturatingMultiply(line.amount, multiple);
        // Experience goes to the player and not to the wallet, and is left out of the returned
        // coins.
        if (line.coinType == RewardLine::kExperience) {
            user.playerData.AddExp(amount);
        } else {
            user.coinData.AddCoin(line.coinType, amount);
            coins.push_back({line.coinType, amount});
        }
    }
    CDataManager::Instance()->isReceiveOfflineReward = true;
    // Cleared before the save below, so that the stored record no longer holds the period just
    // paid.
    user.offlineRewardData.offlineStartTime = DateTime::None();
    user.SetCoinData(true, LogCategory::Log(eLogCategory::Offline, eLogCategory::OfflineReward));
    user.SetPlayerData(true);
    user.SetOfflineRewardData(true);
    return coins;
}

} // namespace varnok

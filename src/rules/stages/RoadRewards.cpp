/*
 * Works out what a stage of the normal or hard road pays: the lines of one clear, the number of
 * drops, and the average income from repeating it. Base amounts come from the stage row and are
 * scaled by the caller's rates and the player's coin pack. Event values travel beside the amount
 * in the RewardLine and are not multiplied in here; only the drop count is multiplied at once.
 * GetStageYields follows the same scaling but puts the average gold in place of a roll, so its
 * answer does not vary from call to call.
 */
#include "rules/stages/RoadRewards.h"

#include "base/RandomSource.h"
#include "data/CDataManager.h"
#include "rules/define/Formulas.h"
#include "rules/products/CPIDManager.h"
#include "rules/stages/InGameEvents.h"
#include "state/UserData.h"

namespace varnok {
namespace {

// Added to the best time for each repeat, so that the yields count the pause as well as the fight.
constexpr int kSecondsBetweenRuns = 5;

/// Both roads are paid under the normal stage's events; the hard stage's own are never asked for.
int EventValue(eInGameEventType type) {
    return GetInGameEventValue(type, eStageBattleType::NormalStage);
}

int64_t Boosted(const UserData& user, int64_t amount, float rate, eCoinType coin) {
    return CutToLong(static_cast<float>(amount) * rate * CPIDManager::GetValueCoinPackUnLimit(user, coin));
}

// Each span is computed from the uncut rate and cut by itself, so the hour may exceed sixty times
// the minute: 0.99 a second gives 59 for 60 seconds and 3564 for 3600.
CoinYield YieldOf(std::string coinType, float perSecond) {
    CoinYield yield{std::move(coinType), {}};
    std::ranges::transform(CoinYield::kSpanSeconds, yield.values.begin(),
                           [perSecond](int seconds) { return CutToLong(perSecond * static_cast<float>(seconds)); });
    return yield;
}

} // namespace

std::optional<RewardLine> FindExperienceLine(const UserData& user, const StageTable& row) {
    if (row.rewardExp == 0 || user.playerData.IsMaxLevel()) {
        return std::nullopt;
    }
    // The beginner's rate is already inside the amount, while the event value goes separately as
    // the line's last field.
    const int64_t amount = CutToLong(static_cast<float>(row.rewardExp) * Define::GetBeginnerEXPRate(user));
    return RewardLine{RewardLine::kExperience, amount, EventValue(eInGameEventType::Exp)};
}

std::vector<RewardLine> RollRoadCoins(const UserData& user, const Road& road, const StageTable& row, RewardRates rates,
                                      bool isFirstClear) {
    std::vector<RewardLine> lines;
    if (row.rewardTrainingPoint != 0) {
        const int64_t points = Boosted(user, row.rewardTrainingPoint, rates.trainingPoint, eCoinType::TrainingPoint);
        lines.push_back({"TrainingPoint", points, EventValue(eInGameEventType::TrainingPoint)});
    }
    if (row.rewardGoldMin != 0) {
        // The bound handed over is one past `rewardGoldMax`, widened first so that the addition is
        // done in 64 bits.
        const int64_t gold = RandomSource::Shared().RangeLong(row.rewardGoldMin, int64_t{row.rewardGoldMax} + 1);
        lines.push_back({"Gold", Boosted(user, gold, rates.gold, eCoinType::Gold), EventValue(eInGameEventType::Gold)});
    }
    // The first clear's gems replace the usual ones and carry no event value. This line is added
    // even when the amount is 0.
    if (isFirstClear) {
        lines.push_back({"Gem", row.firstRewardGem});
    } else if (row.rewardGem != 0) {
        lines.push_back({"Gem", row.rewardGem, EventValue(eInGameEventType::Gem)});
    }
    for (size_t index = 0; index < row.liEventRewardTypes.size(); ++index) {
        const std::optional<RewardLine> line = FindEventCoinLine(row, index);
        // A coin that is being handed out is still skipped when the player's wallet has no entry
        // for it.
        if (line && user.coinData.dicEventCoins.Contains(line->coinType)) {
            lines.push_back(*line);
        }
    }
    if (road.IsHard() && row.rewardDemonSoul != 0) {
        lines.push_back({"DemonSoul", row.rewardDemonSoul, EventValue(eInGameEventType::DemonSoul)});
    }
    return lines;
}

int RollRoadDropCount(const StageTable& row) {
    // A rolled count of 3 under an event value of 2 becomes 6.
    return RollDropCount(row) * EventValue(eInGameEventType::Item);
}

std::optional<RewardLine> FindEventCoinLine(const StageTable& row, size_t index) {
    // Types and values are two lists matched by position, so an index must lie in both; a type
    // without a value gives no line.
    if (index >= row.liEventRewardTypes.size() || index >= row.liEventRewardValues.size()) {
        return std::nullopt;
    }
    // The empty key would ask for any event.
    const std::string& key = row.liEventRewardTypes[index];
    if (key.empty() || key == "None" || !CPIDManager::IsPeriodGetEventCoin(key)) {
        return std::nullopt;
    }
    return RewardLine{key, row.liEventRewardValues[index]};
}

std::vector<CoinYield> GetStageYields(const UserData& user, const Road& road, int stageId, RewardRates rates) {
    const StageTable& row = road.Row(stageId);
    // A best time of 55 seconds makes a run 60 seconds long. With 120 gold on average and factors
    // of 1 that is 2 a second: 120, 7200 and 57600 for the three spans.
    const auto runSeconds = static_cast<float>(road.BestTime(user, stageId) + kSecondsBetweenRuns);
    const auto perSecond = [runSeconds](int64_t amount) { return static_cast<float>(amount) / runSeconds; };
    const auto coinPack = [&user](eCoinType coin) { return CPIDManager::GetValueCoinPackUnLimit(user, coin); };
    std::vector yields = {
        YieldOf("TrainingPoint",
                perSecond(row.rewardTrainingPoint) * rates.trainingPoint * coinPack(eCoinType::TrainingPoint)),
        YieldOf("Gold", perSecond(AverageGold(row)) * rates.gold * coinPack(eCoinType::Gold)),
    };
    if (road.IsHard()) {
        // Demon souls are taken from the row alone, with no rate and no coin pack, as
        // RollRoadCoins pays them.
        yields.push_back(YieldOf("DemonSoul", perSecond(row.rewardDemonSoul)));
    }
    return yields;
}

} // namespace varnok

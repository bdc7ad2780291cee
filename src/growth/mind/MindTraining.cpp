/*
 * Holds the rules for raising a mind: its lock, the guide's limit, its price and the record of
 * what was gained. Train changes the wallet, the level and a tally of gains per mind in the user
 * data; Save later passes on wallet and minds and empties the tally.
 */
#include "growth/mind/MindTraining.h"

#include <algorithm>

#include "data/CDataManager.h"
#include "rules/guide/CGuideMissionManager.h"
#include "rules/stats/Calculator_Common.h"
#include "state/LogCategory.h"
#include "state/UserData.h"

namespace varnok {
namespace {

constexpr int kMindGuideStep = 3;
constexpr int kGuidedMindId = 300;

const MindTable& RowOf(int mindStatId) {
    return CDataManager::dicMindTable.At(mindStatId);
}

} // namespace

bool IsMindLocked(const MindStatData& mind) {
    const MindTable& row = RowOf(mind.mindStatId);
    // Id 0 means no prerequisite and stops before the lookup. With a required level of 10, a
    // prerequisite at 9 keeps the lock and one at 10 opens it.
    return row.unlockInfluenceMindId != 0 &&
           CDataManager::userData().dicMindStatDatas.At(row.unlockInfluenceMindId).mindLevel <
               row.unlockInfluenceMindLevel;
}

bool IsPossibleTrainingForGuide(const MindStatData& mind) {
    return CGuideMissionManager::guideMissionData().guideMissionNumber != kMindGuideStep ||
           mind.mindStatId == kGuidedMindId;
}

int64_t GetMindTrainingPrice(const MindStatData& mind, int levels) {
    int64_t price = 0;
    // Each level has its own price, counted from the current one: 3 levels from level 4 add the
    // prices at 4, 5 and 6.
    for (int level = mind.mindLevel; level < mind.mindLevel + levels; ++level) {
        price += Calculator_Common::GetMindStatTraingPoint(mind, level);
    }
    return price;
}

bool MindTraining::Train(MindStatData& mind, int mulValue) {
    CoinData& wallet = CDataManager::userData().coinData;
    // A step past the cap is cut to it: at 95 of 100, a step of 10 gives 5 levels. At the cap it
    // gives 0 and is refused below.
    const int levels = std::min(mulValue, RowOf(mind.mindStatId).maxTraningCount - mind.mindLevel);
    if (levels <= 0 || IsMindLocked(mind) || !IsPossibleTrainingForGuide(mind) ||
        wallet.trainingPoint < GetMindTrainingPrice(mind, mulValue)) {
        return false;
    }
    // Charged before the level rises, since the price is counted from the current level.
    wallet.ConsumeCoin("TrainingPoint", GetMindTrainingPrice(mind, levels));
    mind.mindLevel += levels;
    GainValue(mind.mindStatId, levels);
    CGuideMissionManager::Instance().CheckGuideMission("Mind_Training_Mind", mind.mindStatId, mind.mindLevel, true);
    return true;
}

void MindTraining::Save() {
    UserData& user = CDataManager::userData();
    SaveTogether together(user);
    const bool isWalletUnsaved = user.coinData.IsUseCoins();
    if (isWalletUnsaved) {
        user.SetCoinData(true, LogCategory::Log(eLogCategory::MindCenter, eLogCategory::MindCenterClose));
    }
    // A daily reset may have saved the wallet since the last purchase.
    if (isWalletUnsaved || !user.dicMindGainValues.empty()) {
        user.SetMindStatData(true, GetGainValuesData());
    }
}

void MindTraining::GainValue(int mindStatId, int addValue) {
    CDataManager::userData().dicMindGainValues[mindStatId] += addValue;
}

std::string MindTraining::GetGainValuesData() {
    Json gains = Json::Object();
    // Takes the tally and leaves an empty one, so a gain is reported once. Mind 300 raised by 5 to
    // level 25 of 100 becomes key 300 with a string that holds the array 5, 25, 100.
    for (const auto& [id, gained] : std::exchange(CDataManager::userData().dicMindGainValues, {})) {
        const int level = CDataManager::userData().dicMindStatDatas.At(id).mindLevel;
        gains.Set(std::to_string(id), Json::Array({gained, level, RowOf(id).maxTraningCount}).Dump());
    }
    return gains.Dump();
}

} // namespace varnok

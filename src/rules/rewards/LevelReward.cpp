/*
 * Pays level-up rewards one level at a time, with gainRewardGemLevel marking the last level paid.
 */
#include "rules/rewards/LevelReward.h"

#include "data/CDataManager.h"
#include "state/LogCategory.h"
#include "state/UserData.h"

namespace varnok {

const LevelTable* FindUnclaimedLevel(const UserData& user) {
    const PlayerData& player = user.playerData;
    const int next = player.gainRewardGemLevel + 1;
    // Paid up to 4 at player level 6, this gives level 5, and level 6 after the next claim.
    return next <= player.level ? CDataManager::dicLevelTable.Find(next) : nullptr;
}

void ClaimLevelReward(UserData& user) {
    SaveTogether together(user);
    const LevelTable* levelTable = FindUnclaimedLevel(user);
    if (!levelTable) {
        return;
    }
    // Raised before the saves, so the log names the level being paid.
    const int level = ++user.playerData.gainRewardGemLevel;
    user.coinData.AddCoin(levelTable->levelUpRewardType, levelTable->levelUpRewardValue);
    user.SetCoinData(true, LogCategory::Log(eLogCategory::LevelUp, eLogCategory::LevelUpReward), std::to_string(level));
    user.SetPlayerData(true);
}

} // namespace varnok

/*
 * Quotes the offline earnings once, when the popup is set up, and later pays that same stored
 * quote with a multiplier of 1 or 2. Both buttons meet in one claim path, which closes this popup,
 * opens the summary and hands it the caller's callback.
 */
#include "lobby/rewards/OfflineRewardPopup.h"

#include "core/define/Numbers.h"
#include "core/popups/CPopupManager.h"
#include "core/popups/ServerEventPopup.h"
#include "data/CDataManager.h"
#include "data/TextIds.h"
#include "net/NetworkCheck.h"
#include "rules/LobbyRefresh.h"
#include "stages/results/RewardBoard.h"
#include "state/UserData.h"
#include "widgets/rewards/ContentsGainPopup.h"

namespace varnok {
namespace {} // namespace

void OfflineRewardPopup::SetOfflineRewardPopup(float totalSeconds, Action onClaimed) {
    action = std::move(onClaimed);
    reward =
        QuoteOfflineReward(CDataManager::userData(), totalSeconds, RewardRates::OfPlayer(CDataManager::userData()));
    offlineTimeText.SetText(Define::GetClockTimeString_WithHour(reward.totalSeconds));
    for (const RewardLine& line : reward.lines) {
        // At the maximum level experience is left out of the display only; the claim is still
        // given the whole quote.
        if (line.coinType != RewardLine::kExperience || !CDataManager::userData().playerData.IsMaxLevel()) {
            Spawn<DropCoin>(rewardRoot).SetDropCoin(line.coinType, line.amount, line.eventValue);
        }
    }
}

void OfflineRewardPopup::OnClickDirectGain() {
    GetOfflineRewardGain(1);
}

void OfflineRewardPopup::OnClickRewardGain() {
    // Checked before the buttons are disabled: without a connection nothing is claimed, and the
    // single claim can still be chosen.
    if (NetworkCheck::bDisconnect) {
        CPopupManager::Instance().OpenServerPopup().SetClosingNotice(
            CDataManager::GetStrDefTableLocale(BuiltinId::RequestFailed));
        return;
    }
    GetOfflineRewardGain(2);
}

void OfflineRewardPopup::GetOfflineRewardGain(int multyple) {
    // Both are disabled, since either one would claim the same quote again.
    directGainButton.SetInteractable(false);
    rewardGainButton.SetInteractable(false);
    std::vector<ContentInfo> gains;
    for (const RewardLine& line : ClaimOfflineReward(CDataManager::userData(), reward, multyple)) {
        gains.emplace_back().contentDataBase = CoinGain{line.coinType, line.amount};
    }
    CloseThis();
    OpenPopup<ContentsGainPopup>().SetContentsProductGain(gains, {}, std::move(action));
    LobbyRefresh::actUpdateLobbyInfo();
}

} // namespace varnok

/*
 * Shows the rewards for time played, one row per threshold with a free, an ads and a purchase
 * cell, and pays them out. A cell asks the rules for its state each time it is drawn or tapped and
 * stores no claim state itself. After a claim, its callback leads back to UpdateConnectList, which
 * redraws every cell. Closing the popup refreshes the lobby's badge and the coin display.
 */
#include "lobby/rewards/GameConnectRewardPopup.h"

#include "base/Format.h"
#include "core/CSoundManager.h"
#include "core/define/Numbers.h"
#include "core/popups/CPopupManager.h"
#include "core/popups/ServerEventPopup.h"
#include "core/scenes/CSceneManager.h"
#include "data/CDataManager.h"
#include "data/TextIds.h"
#include "lobby/rewards/RewardGains.h"
#include "net/NetworkCheck.h"
#include "rules/badges/CContentUpdateStateManager.h"
#include "state/UserData.h"

namespace varnok {
namespace {

constexpr int kSecondsPerMinute = 60;
constexpr int kSecondsPerHour = 60 * 60;

std::string PlayTimeText(int seconds) {
    // From one hour up the text takes hours and the minutes left over: 5400 seconds give 1 and 30.
    // Below that it takes minutes alone, rounded down, so 3599 gives 59.
    if (seconds >= kSecondsPerHour) {
        return Format(CDataManager::GetStrExTableLocale(TextId::PlayedHours), seconds / kSecondsPerHour,
                      seconds % kSecondsPerHour / kSecondsPerMinute);
    }
    return Format(CDataManager::GetStrExTableLocale(TextId::PlayedMinutes), seconds / kSecondsPerMinute);
}

} // namespace

void GameConnectRewardInfo::SetGameConnectRewardInfo(const GuestBookTable& row, PlayTimeTrack rewardTrack,
                                                     Action refresh) {
    // Only the row's address is kept, so the table must outlive the cell. It has to be set before
    // UpdateInfo, which reads it.
    guestBookTable = &row;
    track = rewardTrack;
    actUpdateConnectList = std::move(refresh);
    rewardValueText.SetText(Define::GetThousandCutValue(GetPlayTimeAmount(row, track)));
    UpdateInfo();
}

void GameConnectRewardInfo::UpdateInfo() {
    const UserData& user = CDataManager::userData();
    const bool isClaimed = IsPlayTimeClaimed(user, *guestBookTable, track);
    // The panel covers whatever cannot be claimed now, for either reason. The images tell the two
    // apart: a check for claimed, a lock for not yet earned.
    lockPanel.SetActive(!IsPossibleDirectGain(user, *guestBookTable, track));
    checkImage.SetActive(isClaimed);
    lockImage.SetActive(!isClaimed);
}

void GameConnectRewardInfo::OnClickReceive() {
    UserData& user = CDataManager::userData();
    // Asked anew: the day may have begun again under an open popup.
    if (!IsPossibleDirectGain(user, *guestBookTable, track)) {
        return;
    }
    // Only the ads track is turned away while offline; the other two go on to the claim.
    if (track == PlayTimeTrack::Ads && NetworkCheck::bDisconnect) {
        CPopupManager::Instance().OpenServerPopup().SetClosingNotice(
            CDataManager::GetStrDefTableLocale(BuiltinId::RequestFailed));
        return;
    }
    PlaySound(eSound::Common_Normal_Touch);
    const int64_t amount = ClaimPlayTimeReward(user, *guestBookTable, track);
    ShowGains({GainedCoin{"Gem", amount}});
    // A copy is called, so the callback stays alive to its end even if the refresh sets this cell
    // up anew.
    const Action refresh = actUpdateConnectList;
    refresh();
}

void GameConnectRewardRow::SetRow(const GuestBookTable& row, const Action& refresh) {
    // The row's guestBookTimeId doubles as its threshold in seconds.
    thresholdText.SetText(PlayTimeText(row.guestBookTimeId));
    freeInfo->SetGameConnectRewardInfo(row, PlayTimeTrack::Free, refresh);
    adsInfo->SetGameConnectRewardInfo(row, PlayTimeTrack::Ads, refresh);
    purchaseInfo->SetGameConnectRewardInfo(row, PlayTimeTrack::Purchase, refresh);
}

void GameConnectRewardRow::UpdateInfo() {
    freeInfo->UpdateInfo();
    adsInfo->UpdateInfo();
    purchaseInfo->UpdateInfo();
}

void GameConnectRewardPopup::SetPopup() {
    for (const auto& [seconds, row] : CDataManager::dicGuestBookTable) {
        GameConnectRewardRow& cell = Spawn<GameConnectRewardRow>(rowRoot.Content());
        liRows.push_back(&cell);
        cell.SetRow(row, [this] { UpdateConnectList(); });
    }
    // As it was when the popup opened; it does not tick.
    currentConnectTimeText.SetText(PlayTimeText(CDataManager::userData().gameConnectTimeData.gameConnectTime()));
}

void GameConnectRewardPopup::UpdateConnectList() {
    for (GameConnectRewardRow* row : liRows) {
        row->UpdateInfo();
    }
}

void GameConnectRewardPopup::OnClickAllGain() {
    // A sum of 0 means there was nothing to claim, so no popup appears and no row is redrawn.
    if (const int64_t sum = ClaimAllPlayTimeRewards(CDataManager::userData()); sum > 0) {
        ShowGains({GainedCoin{"Gem", sum}});
        UpdateConnectList();
    }
}

void GameConnectRewardPopup::OnClickClose() {
    // The badge belongs to the lobby, so it is refreshed only when the popup closes there. The
    // coin display is updated in any scene.
    if (CSceneManager::eNowScene() == eScene::LobbyScene) {
        CContentUpdateStateManager::Instance().UpdateContentUpdateState_NonSpreadOnces(
            eLobbyContentStateType_Once::GameConnectReward);
    }
    CPopupManager::Instance().UpdateGameBasicCoins();
    CPopupBase::OnClickClose();
}

bool GameConnectReward_Once::IsWaiting() const {
    // The badge asks about the player as a whole, not about a single row or track.
    return IsPossibleGain(CDataManager::userData());
}

} // namespace varnok

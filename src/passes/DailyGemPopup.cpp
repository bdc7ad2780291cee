/*
 * Shows one day's portion of a gem subscription and pays it out at the press of a button.
 * SetDailyGemPopup has to come first, since it stores the shop row that the other methods read.
 * SetRemainTime then chooses between a fixed text in days or hours and RemainTimeAsync, which
 * counts down the last hour and closes the popup. A successful claim and the close button both end
 * by refreshing the lobby's badges.
 */
#include "passes/DailyGemPopup.h"

#include "base/Format.h"
#include "core/CTimeManager.h"
#include "core/define/Numbers.h"
#include "core/popups/CPopupManager.h"
#include "core/scenes/CSceneManager.h"
#include "data/CDataManager.h"
#include "data/TextIds.h"
#include "data/rows/ShopTables.h"
#include "rules/badges/CContentUpdateStateManager.h"
#include "rules/passes/DailyGem.h"
#include "state/UserData.h"
#include "widgets/rewards/ContentsGainPopup.h"

namespace varnok {
namespace {

constexpr double kSecondsPerHour = 60 * 60;
constexpr double kSecondsPerDay = 24 * kSecondsPerHour;

void RefreshLobbyBadges() {
    if (CSceneManager::eNowScene() == eScene::LobbyScene) {
        CContentUpdateStateManager::Instance().UpdateContentUpdateState_NonSpreadOnces();
    }
}

} // namespace

void DailyGemPopup::SetDailyGemPopup(const ShopTable& row) {
    shopTable = &row;
    coinImage.SetSprite(row.dailyProductType);
    coinValue.SetText(Define::GetThousandCutValue(row.dailyProductValue));
    if (IsDailyGemReceived(CDataManager::userData(), row.storePurchaseCode)) {
        contentsLock->SetContentDarkMode();
    }
    SetRemainTime();
}

void DailyGemPopup::SetRemainTime() {
    const UserData& user = CDataManager::userData();
    const eDailyGemState state = GetDailyGemState(user, shopTable->storePurchaseCode, CTimeManager::Now());
    if (state == eDailyGemState::None) {
        return;
    }
    // Any state left here other than Running counts as no time left, which leads to the closing
    // branch below.
    const double seconds =
        state == eDailyGemState::Running
            ? GetDailyGemTimeLeft(user, shopTable->storePurchaseCode, CTimeManager::Now()).TotalSeconds()
            : 0;
    // The casts drop the fraction: 200000 seconds show as 2 days and 7300 seconds as 2 hours,
    // while 3599 seconds go to the countdown.
    if (seconds >= kSecondsPerDay) {
        titleText.SetText(Format(CDataManager::GetStrExTableLocale(TextId::DailyGemDaysLeft),
                                 static_cast<int>(seconds / kSecondsPerDay)));
    } else if (seconds >= kSecondsPerHour) {
        titleText.SetText(Format(CDataManager::GetStrExTableLocale(TextId::DailyGemHoursLeft),
                                 static_cast<int>(seconds / kSecondsPerHour)));
    } else {
        // Stopping the earlier countdown keeps two of them from writing the same title.
        remainTimeCoroutine.Stop();
        remainTimeCoroutine = Start(RemainTimeAsync(seconds));
    }
}

Routine DailyGemPopup::RemainTimeAsync(double seconds) {
    // With 0 the loop is skipped, so an ended subscription goes straight to the closing text. A
    // start of 2.5 takes three steps, at 2.5, 1.5 and 0.5.
    for (; seconds > 0; seconds -= 1) {
        titleText.SetText(Format(CDataManager::GetStrExTableLocale(TextId::DailyGemEndsIn),
                                 Define::GetClockTimeString_WithoutHour(seconds)));
        co_await Seconds(1);
    }
    titleText.SetText(CDataManager::GetStrExTableLocale(TextId::DailyGemNone));
    CloseThis();
}

void DailyGemPopup::OnClickGain() {
    UserData& user = CDataManager::userData();
    // Looked up again at the press, because the popup may have stood open since SetDailyGemPopup
    // checked it.
    if (IsDailyGemReceived(user, shopTable->storePurchaseCode)) {
        contentsLock->SetContentDarkMode();
        return;
    }
    // Only a running subscription pays: without one there is nothing to take.
    if (!IsDailyGemClaimable(user, *shopTable, CTimeManager::Now())) {
        return;
    }
    // Refers to the shop's row, not to the popup's own field, so the claim below need not read the
    // popup after it closes.
    const ShopTable& row = *shopTable;
    CloseThis();
    ClaimDailyGem(user, row);
    CPopupManager::Instance().UpdateGameBasicCoins();
    OpenPopup<ContentsGainPopup>().SetContentsProductGain(
        {ContentInfo{CoinGain{row.dailyProductType, row.dailyProductValue}}});
    RefreshLobbyBadges();
}

void DailyGemPopup::OnClickClose() {
    CPopupBase::OnClickClose();
    RefreshLobbyBadges();
}

} // namespace varnok

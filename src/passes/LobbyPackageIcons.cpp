/*
 * Shows the lobby icon of the daily gem subscription and opens its popup on a tap. SetLobbyPacakge
 * binds the user data and the chart rows, then UpdateLobbyDailyGemPackage picks the text and
 * visibility from the subscription's state. The update can also be called alone, and does nothing
 * until the user data is bound.
 */
#include "passes/LobbyPackageIcons.h"

#include "base/Format.h"
#include "core/CSoundManager.h"
#include "core/CTimeManager.h"
#include "core/popups/CPopupManager.h"
#include "data/CDataManager.h"
#include "data/TextIds.h"
#include "data/rows/ShopTables.h"
#include "passes/DailyGemPopup.h"
#include "rules/passes/DailyGem.h"
#include "state/UserData.h"

namespace varnok {
namespace {

constexpr std::string_view kDailyGemCode = "flatrate_gem_33000";

} // namespace

void LobbyPackageIconBase::SetLobbyPacakge() {
    userData = &CDataManager::userData();
}

LobbyDailyGemPackage::LobbyDailyGemPackage(const WidgetSource& source) : LobbyPackageIconBase(source, kDailyGemCode) {
    // Nothing shows until the band is drawn, and then only a running subscription.
    SetActive(false);
}

void LobbyDailyGemPackage::SetLobbyPacakge() {
    // The base call comes first because it sets userData, which the next line dereferences.
    LobbyPackageIconBase::SetLobbyPacakge();
    if (!userData->dicPurchaseLimitDatas.Contains(purchaseCode)) {
        return;
    }
    if (const std::vector<ShopTable>* rows = CDataManager::dicShopTable.Find(purchaseCode)) {
        // This is a view into the chart's rows, not a copy, so those rows must stay in place while
        // the icon uses them.
        liShopTable = *rows;
    }
    UpdateLobbyDailyGemPackage();
}

void LobbyDailyGemPackage::UpdateLobbyDailyGemPackage() {
    if (!userData || !userData->dicPurchaseLimitDatas.Contains(purchaseCode)) {
        return;
    }
    // One reading of the clock serves both the state and the time left, so the two cannot disagree
    // at the moment of expiry.
    const DateTime now = CTimeManager::Now();
    switch (GetDailyGemState(*userData, purchaseCode, now)) {
    case eDailyGemState::None:
        packageStateText.SetText(CDataManager::GetStrExTableLocale(TextId::DailyGemNone));
        SetActive(false);
        return;
    case eDailyGemState::Expired:
        // The end is cleared and saved; the next update hides the icon.
        packageStateText.SetText(CDataManager::GetStrExTableLocale(TextId::DailyGemNone));
        EndPassedDailyGem(*userData, purchaseCode, now);
        return;
    case eDailyGemState::Running:
        break;
    }
    SetActive(!liShopTable.empty());
    const double days = GetDailyGemTimeLeft(*userData, purchaseCode, now).TotalDays();
    // Whole days are shown, cut off rather than rounded: 3.7 days gives 3, while 0.7 would give 0
    // and so gets the last-day text instead.
    if (days < 1) {
        packageStateText.SetText(CDataManager::GetStrExTableLocale(TextId::DailyGemLastDay));
    } else {
        packageStateText.SetText(
            Format(CDataManager::GetStrExTableLocale(TextId::DailyGemDays), static_cast<int>(days)));
    }
}

void LobbyDailyGemPackage::OnClickIcon() {
    if (liShopTable.empty()) {
        return;
    }
    PlaySound(eSound::Common_Normal_Touch);
    OpenPopup<DailyGemPopup>().SetDailyGemPopup(liShopTable.front());
}

} // namespace varnok

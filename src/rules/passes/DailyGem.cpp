/*
 * Tracks a daily product through the end time and received flag of its purchase-limit record. The
 * caller passes in the current time, and each state is derived from it on demand. An end that has
 * passed reads as Expired until EndPassedDailyGem clears it.
 */
#include "rules/passes/DailyGem.h"

#include "data/CDataManager.h"
#include "state/LogCategory.h"
#include "state/UserData.h"

namespace varnok {

eDailyGemState GetDailyGemState(const UserData& user, std::string_view purchaseCode, DateTime now) {
    const PurchaseLimitData* record = user.dicPurchaseLimitDatas.Find(purchaseCode);
    if (!record || record->productEndDateTime.IsNone()) {
        return eDailyGemState::None;
    }
    // The end itself no longer counts as running: with exactly 0 seconds left the state is
    // Expired.
    return (record->productEndDateTime - now).TotalSeconds() > 0 ? eDailyGemState::Running : eDailyGemState::Expired;
}

TimeSpan GetDailyGemTimeLeft(const UserData& user, std::string_view purchaseCode, DateTime now) {
    if (GetDailyGemState(user, purchaseCode, now) != eDailyGemState::Running) {
        return {};
    }
    // At needs no check here, since Running implies that the record exists.
    return user.dicPurchaseLimitDatas.At(purchaseCode).productEndDateTime - now;
}

bool IsDailyGemReceived(const UserData& user, std::string_view purchaseCode) {
    const PurchaseLimitData* record = user.dicPurchaseLimitDatas.Find(purchaseCode);
    return record && record->isDailyReceive;
}

bool IsDailyGemClaimable(const UserData& user, const ShopTable& row, DateTime now) {
    return GetDailyGemState(user, row.storePurchaseCode, now) == eDailyGemState::Running &&
           !IsDailyGemReceived(user, row.storePurchaseCode);
}

// Does not test the state itself, so IsDailyGemClaimable must hold beforehand; At also needs the
// record to exist. Both changes are made before the first save.
void ClaimDailyGem(UserData& user, const ShopTable& row) {
    SaveTogether together(user);
    user.coinData.AddCoin(row.dailyProductType, row.dailyProductValue);
    user.dicPurchaseLimitDatas.At(row.storePurchaseCode).isDailyReceive = true;
    user.SetCoinData(true, LogCategory::Log(eLogCategory::DailyGem, eLogCategory::DailyGemGain));
    user.SetPurchaseLimitData(true);
}

bool EndPassedDailyGem(UserData& user, std::string_view purchaseCode, DateTime now) {
    if (GetDailyGemState(user, purchaseCode, now) != eDailyGemState::Expired) {
        return false;
    }
    // Clearing the end turns Expired into None, so a second call returns false and does not save
    // again.
    user.dicPurchaseLimitDatas.At(purchaseCode).productEndDateTime = DateTime::None();
    user.SetPurchaseLimitData(true);
    return true;
}

} // namespace varnok

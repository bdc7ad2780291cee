/*
 * Keeps the free gem's cooldown as a single end time in the advert records: a claim sets it, the
 * seconds left are measured from it, and once passed it goes back to none.
 */
#include "rules/passes/FreeGem.h"

#include "data/rows/ShopTables.h"
#include "state/UserData.h"

namespace varnok {

double GetFreeGemSecondsLeft(const UserData& user, DateTime now) {
    const DateTime end = user.rewardAdsData.shopFreeGemRewardEndTime;
    return end.IsNone() ? 0 : (end - now).TotalSeconds();
}

bool ClearPassedFreeGemCooldown(UserData& user, DateTime now) {
    DateTime& end = user.rewardAdsData.shopFreeGemRewardEndTime;
    if (end.IsNone() || GetFreeGemSecondsLeft(user, now) > 0) {
        return false;
    }
    end = DateTime::None();
    user.SetRewardAdsData(true);
    return true;
}

PurchaseGrant ClaimFreeGem(UserData& user, const ShopProduct& product, DateTime now) {
    SaveTogether together(user);
    PurchaseGrant grant = ApplyPurchase(user, product, {});
    // A price value of 600 makes a claim at 12:00 ready again at 12:10.
    user.rewardAdsData.shopFreeGemRewardEndTime = now + TimeSpan::FromSeconds(product.First().priceValue);
    user.SetRewardAdsData(true);
    return grant;
}

} // namespace varnok

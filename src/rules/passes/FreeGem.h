#pragma once

#include "base/DateTime.h"
#include "rules/shop/Purchases.h"

namespace varnok {

class UserData;

/// Seconds left of the free gem's cooldown, with their fraction; 0 or less when it may be taken.
double GetFreeGemSecondsLeft(const UserData& user, DateTime now);
inline bool IsFreeGemReady(const UserData& user, DateTime now) {
    return GetFreeGemSecondsLeft(user, now) <= 0;
}

/// Clears the end of a cooldown that has passed and saves the advert records; false when none had passed.
bool ClearPassedFreeGemCooldown(UserData& user, DateTime now);

/// After the advert: grants the product through the shop's purchase, then starts a cooldown as long in seconds as
/// the first row's price and saves the advert records. Nothing is tested, not even the limit.
PurchaseGrant ClaimFreeGem(UserData& user, const ShopProduct& product, DateTime now);

} // namespace varnok

#pragma once

#include <string_view>

#include "base/DateTime.h"

namespace varnok {

class UserData;
struct PurchaseLimitData;
struct ShopTable;

/// A daily product's subscription, read from its purchase-limit record: none runs (no record, or no end), it runs,
/// or its end has passed.
enum class eDailyGemState { None, Running, Expired };

eDailyGemState GetDailyGemState(const UserData& user, std::string_view purchaseCode, DateTime now);
/// What is left of a running subscription; zero when none runs.
TimeSpan GetDailyGemTimeLeft(const UserData& user, std::string_view purchaseCode, DateTime now);
bool IsDailyGemReceived(const UserData& user, std::string_view purchaseCode);

/// A subscription runs and today's portion has not been taken.
bool IsDailyGemClaimable(const UserData& user, const ShopTable& row, DateTime now);
/// Marks today's portion taken and saves the limits, then pays it and saves the wallet. Only when claimable.
void ClaimDailyGem(UserData& user, const ShopTable& row);

/// Ends a subscription whose end has passed and saves the limits; false when there was none to end.
bool EndPassedDailyGem(UserData& user, std::string_view purchaseCode, DateTime now);

} // namespace varnok

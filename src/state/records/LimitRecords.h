#pragma once

#include <string>

#include "base/DateTime.h"

namespace varnok {

/// The inventory bags that the player has unlocked.
struct PurchaseData {
    bool operator==(const PurchaseData&) const = default;

    int inventoryBagCount = 0;
};

/// What is left of a limited product in this period.
struct PurchaseLimitData {
    bool operator==(const PurchaseLimitData&) const = default;

    std::string purchaseLimitId;
    int currentCount = 0;
    DateTime productEndDateTime{}; ///< Of a running product that pays every day.
    bool isDailyReceive = false;
};

/// Whether a one-time product was bought.
struct OneTimePurchaseLimitData {
    bool operator==(const OneTimePurchaseLimitData&) const = default;

    std::string oneTimePurchaseLimitId;
    bool isPurchase = false;
};

/// What is left of a product of an event shop.
struct EventLimitData {
    bool operator==(const EventLimitData&) const = default;

    int eventLimitId = 0;
    int eventLimitCount = 0;
};

/// The entries to a kind of stage that are left in this period.
struct ContentsLimitData {
    bool operator==(const ContentsLimitData&) const = default;

    std::string contentsLimitId;
    int currentCount = 0;
    int purchaseCount = 0; ///< Further entries that may still be bought.
};

/// Which rewards of one step of a pass were collected.
struct StagePassData {
    bool operator==(const StagePassData&) const = default;

    int stagePassNumberId = 0;
    bool isFreePassGainState = false;
    bool isPurchasePassGainState = false;
};

} // namespace varnok

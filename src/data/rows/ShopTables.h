#pragma once

#include <string>
#include <vector>

#include "base/DateTime.h"

namespace varnok {

/// One content of a product; the rows that share a purchase code are granted together.
struct ShopTable {
    int shopTableId = 0;
    std::string productCategory;
    std::string productType;
    int productValue = 0; ///< An amount, a number of draws, or a drop, pet or costume id, by category.
    int productBonusValue = 0;
    std::string dailyProductType;
    int dailyProductValue = 0;
    std::string priceType;
    int priceValue = 0;
    std::string productNameDesc;
    std::string productExplainDesc;
    std::string productPopupType;
    std::string resName;
    std::string storePurchaseCode;
    std::string eventKey;
    bool isDisplay = true;
};

/// The window, both ends included, in which the products of an event are on sale.
struct ShopEventPeriodTable {
    std::string eventKey;
    DateTime eventShopStartTime;
    DateTime eventShopEndTime;
};

/// A product bought with an event's own coin.
struct EventShopTable {
    int eventShopTableId = 0;
    std::string eventKey; ///< Also the coin that pays.
    std::string productCategory;
    std::string productType;
    int productValue = 0;
    int productLimitCount = 0;
    int priceValue = 0;
    std::string productNameId;
    std::string resName;
};

/// When an event's coin drops and when its shop is open.
struct EventTable {
    std::string eventKey;
    DateTime eventDropStartTime;
    DateTime eventDropEndTime;
    DateTime eventShopStartTime;
    DateTime eventShopEndTime;
};

/// How often a product may be bought in a period.
struct PurchaseLimitTable {
    std::string purchaseLimitNameId;
    std::string purchaseLimitType; ///< Only chooses the label; `liPurchaseResetDays` decides the refill.
    int purchaseLimitCount = 0;
    std::vector<std::string> liPurchaseResetDays;
    DateTime purchaseResetTime;
};

/// A product that can be bought once.
struct OneTimePurchaseLimitTable {
    std::string oneTimePurchaseLimitId;
    std::vector<std::string> liServerDataNames; ///< The player tables to save after the purchase.
};

/// How often a kind of stage may be entered in a period, and what more entries cost.
struct ContentsLimitTable {
    std::string contentLimitNameId;
    bool isConnectCoinPlusCharge = false; ///< A reset adds `limitCount` tickets rather than topping them up.
    bool isConnectCoinTable = false;      ///< Entries are tickets in the wallet rather than a counter.
    std::string connectCoinTableId;
    int limitCount = 0;
    std::string purchaseLimitPriceType;
    int purchaseLimitPriceValue = 0;
    int purchaseLimitCount = 0;
    std::vector<std::string> liContentsResetDays;
};

} // namespace varnok

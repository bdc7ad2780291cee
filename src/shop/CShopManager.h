#pragma once

#include <optional>
#include <string_view>

#include "rules/shop/Purchases.h"

namespace varnok {

/// The shop's buy actions: each tests the product, has the server draw its boxes, grants and saves it through the
/// rules, and then opens what follows a purchase. Nothing is paid for with money: a "Cash" product is granted at once.
class CShopManager {
public:
    /// Any price kind. Nothing when the product was refused or a draw failed; then nothing has changed.
    static std::optional<PurchaseGrant> Purchase(std::string_view productId);

    /// The buy action of a product priced "Cash": the limit test, then its grant.
    static void InAppPurchase(std::string_view productId) { ActionAfterPurchase_Cash(productId); }

    /// The grant of each price kind, by the name its tiles know it by. One purchase serves them all: what tells
    /// them apart is the price kind's path in the rules.
    static void ActionAfterPurchase_Cash(std::string_view productId) { Purchase(productId); }
    static void ActionAfterPurchase_Gem(std::string_view productId) { Purchase(productId); }
    /// Rift points and mileage points alike.
    static void ActionAfterPurchase_RiftPoint(std::string_view productId) { Purchase(productId); }
    /// The gift of a watched advert, which no limit holds back.
    static void ActionAfterPurchase_Reward(std::string_view productId) { Purchase(productId); }

    /// Throws "Purchase Limited: <code>!" for a product that may not be bought now.
    static void AssertPurchaseLimited(std::string_view productId);

private:
    static void ShowPurchase(const ShopProduct& product, const PurchaseGrant& grant);
};

} // namespace varnok

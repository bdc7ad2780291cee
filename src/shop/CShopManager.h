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

    /// The buy action of a product priced "Cash".
    static void InAppPurchase(std::string_view productId) { Purchase(productId); }

    /// Throws "Purchase Limited: <code>!" for a product that may not be bought now.
    static void AssertPurchaseLimited(std::string_view productId);

private:
    static void ShowPurchase(const ShopProduct& product, const PurchaseGrant& grant);
};

} // namespace varnok

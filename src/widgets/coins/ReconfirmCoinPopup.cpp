/*
 * Adds price cells to a question. The single-price form wraps its arguments in spans of one and
 * hands them to the other, which sets the question first and then spawns the cells.
 */
#include "widgets/coins/ReconfirmCoinPopup.h"

#include "widgets/coins/PurchaseCheckCoin.h"

namespace varnok {

void ReconfirmCoinPopup::SetReconfirmCoin(std::string_view question, Action onOk, const std::string& priceType,
                                          int64_t price) {
    SetReconfirmCoin(question, std::move(onOk), std::span(&priceType, 1), std::span(&price, 1));
}

void ReconfirmCoinPopup::SetReconfirmCoin(std::string_view question, Action onOk,
                                          std::span<const std::string> priceTypes, std::span<const int64_t> prices) {
    SetReconfirmText(question, std::move(onOk));
    // Stops at the shorter list: three types with two prices give two cells.
    for (size_t index = 0; index < std::min(priceTypes.size(), prices.size()); ++index) {
        Spawn<PurchaseCheckCoin>(gridRoot).SetPurchaseCheckCoin(priceTypes[index], prices[index]);
    }
}

} // namespace varnok

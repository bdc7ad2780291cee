#pragma once

#include <cstdint>
#include <span>

#include "core/popups/ReconfirmTextPopup.h"

namespace varnok {

/// A question that shows a price. It spends nothing itself: that is up to the action, which runs after it has closed.
class ReconfirmCoinPopup : public ReconfirmTextPopup {
public:
    using ReconfirmTextPopup::ReconfirmTextPopup;

    void SetReconfirmCoin(std::string_view question, Action onOk, const std::string& priceType, int64_t price);
    void SetReconfirmCoin(std::string_view question, Action onOk, std::span<const std::string> priceTypes,
                          std::span<const int64_t> prices);

private:
    Node gridRoot{this, "gridRoot"};
};

} // namespace varnok

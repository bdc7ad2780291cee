#pragma once

#include "core/popups/CPopupBase.h"

namespace varnok {

/// Redeems a coupon code for coins, or for draws of a box.
class CouponPopup : public CPopupBase {
public:
    using CPopupBase::CPopupBase;

    void SetCouponPopup() {}
    void OnClickGetCoupon();

private:
    Input inputField{this, "inputField"};
    Button getCouponButton{this, "getCouponButton", [this] { OnClickGetCoupon(); }};
};

} // namespace varnok

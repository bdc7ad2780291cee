#include "base/JsonValueExtention.h"
#include "protocol/CouponTerms.h"
#include "server/commands/Commands.h"

namespace varnok::server {
namespace {

/// Its status shows the player only the coupon's notice, never the restart that a fault asks for.
constexpr StatusCode kCouponRefused = StatusCode::NotLoggedIn;

} // namespace

Json CheckCoupon(Call& call, std::string_view code) {
    if (code.empty() || code.size() > kMaxCouponCodeLength) {
        throw Refusal(kCouponRefused, kCouponWrongMessage);
    }
    const std::optional<Coupon> coupon = call.store.coupons.Find(code);
    if (!coupon) {
        throw Refusal(kCouponRefused, kCouponWrongMessage);
    }
    if (call.store.coupons.HasUsed(code, call.account.usn)) {
        throw Refusal(kCouponRefused, kCouponUsedMessage);
    }
    if (coupon->usesLeft < 1) {
        throw Refusal(kCouponRefused, kCouponSpentMessage);
    }
    Json items = Json::Parse(coupon->item);
    // The client reads the number of draws of a box as a decimal text, and an amount of coins as a number.
    Json count = GetString(items["chartFileName"]) == "GachaBoxTable.xlsx" ? Json(std::to_string(coupon->itemCount))
                                                                           : Json(coupon->itemCount);
    return Json::Object({{"items", std::move(items)}, {"itemsCount", std::move(count)}});
}

Json SpendCoupon(Call& call, std::string_view code) {
    Json answer = CheckCoupon(call, code);
    call.store.coupons.Use(code, call.account.usn);
    return answer;
}

ReturnValue UseCoupon(Call& call) {
    return SpendCoupon(call, call.fields.OptionalText("coupon"));
}

ReturnValue PeekCoupon(Call& call) {
    return CheckCoupon(call, call.fields.OptionalText("coupon"));
}

} // namespace varnok::server

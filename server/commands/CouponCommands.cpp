#include "base/JsonValueExtention.h"
#include "protocol/CouponTerms.h"
#include "server/commands/Commands.h"

namespace varnok::server {
namespace {

/// Its status shows the player only the coupon's notice, never the restart that a fault asks for.
constexpr StatusCode kCouponRefused = StatusCode::NotLoggedIn;

} // namespace

ReturnValue UseCoupon(Call& call) {
    const std::string_view code = call.fields.OptionalText("coupon");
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
    call.store.coupons.Use(code, call.account.usn);
    Json items = Json::Parse(coupon->item);
    // The client reads the number of draws of a box as a decimal text, and an amount of coins as a number.
    Json count = GetString(items["chartFileName"]) == "GachaBoxTable.xlsx" ? Json(std::to_string(coupon->itemCount))
                                                                           : Json(coupon->itemCount);
    return Json::Object({{"items", std::move(items)}, {"itemsCount", std::move(count)}});
}

} // namespace varnok::server

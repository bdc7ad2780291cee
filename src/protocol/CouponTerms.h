#pragma once

#include <cstddef>

namespace varnok {

/// The longest coupon code. A longer one is wrong without being looked up.
inline constexpr size_t kMaxCouponCodeLength = 32;

// The refusals of a coupon, which the client tells apart by these texts.
inline constexpr char kCouponWrongMessage[] = "틀린 쿠폰 번호입니다.";
inline constexpr char kCouponSpentMessage[] = "전부 사용 된 쿠폰입니다.";
inline constexpr char kCouponUsedMessage[] = "이미 사용하신 쿠폰입니다.";

} // namespace varnok

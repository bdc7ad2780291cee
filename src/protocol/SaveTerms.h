#pragma once

#include <cstddef>
#include <string_view>

// What client and server agree on so that a player action is stored whole or not at all, and a request that arrives
// twice is applied once.
namespace varnok {

/// The request id of a command that writes: the same text on every attempt of one request, new for the next request.
/// A server that has applied a request with this id answers a repeat with the first answer and changes nothing more.
inline constexpr std::string_view kRequestIdField = "rid";
/// The longest request id; it holds letters, digits and hyphens.
inline constexpr size_t kMaxRequestIdLength = 64;

/// A save's place in the order of the saves of one login, a decimal that grows with every save. A save of a table that
/// arrives after a later save of the same table has been stored changes nothing.
inline constexpr std::string_view kSaveOrderField = "seq";

// DB_UPDATE_BATCH: the tables that one player action changed, and what it spends, in one transaction.
/// A JSON array of objects, each with the fields of one DB_UPDATE: "table", "field_data", "curtime", "token", and
/// optionally "log" and "gain_data".
inline constexpr std::string_view kBatchTablesField = "tables";
/// Optional: a JSON array of objects {"msn": text, "isRank": bool}, the posts whose rewards the tables hold.
inline constexpr std::string_view kBatchMailField = "mail";
/// Optional: the coupon code whose reward the tables hold. The reply's "returnValue" holds "coupon", the answer that
/// DB_COUPON_USE gives for it.
inline constexpr std::string_view kBatchCouponField = "coupon";
inline constexpr std::string_view kBatchCouponReply = "coupon";

/// DB_COUPON_USE with this field "1" answers what the coupon gives, or why not, and spends nothing.
inline constexpr std::string_view kCouponPeekField = "peek";

} // namespace varnok

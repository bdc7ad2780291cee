#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace varnok {

class Json;
struct GachaBoxTable;

/// What a redeemed coupon gives, read from the server's reply.
namespace CouponReply {

/// A reply with no entries.
struct Empty {};
struct Coins {
    std::string coinType;
    /// 0 when the reply's amount cannot be read.
    int64_t amount = 0;
};
struct Draws {
    const GachaBoxTable* box = nullptr;
    int count = 0;
};
/// A reward of another chart, or a box that the charts lack: nothing is given.
struct Unknown {};

using Reward = std::variant<Empty, Coins, Draws, Unknown>;

/// Reads a successful reply's return value; none stands for an empty one.
Reward Read(const Json* returnValue);

/// The text number of the notice that a refusal's message calls for, if any.
std::optional<int> FindNotice(std::string_view message);

} // namespace CouponReply
} // namespace varnok

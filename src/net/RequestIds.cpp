#include "net/RequestIds.h"

#include <algorithm>
#include <array>
#include <random>

#include <fmt/format.h>

#include "protocol/SaveTerms.h"

namespace varnok {
namespace {

constexpr int kBitsPerDraw = 32;

/// From the system, never from the game's seeded random: two runs with the same seed must not share their ids.
uint64_t DrawPrefix() {
    std::random_device system;
    return (uint64_t{system()} << kBitsPerDraw) ^ system();
}

/// A command that was copied is still the same command.
bool IsSame(const ZRNetAPI& one, const ZRNetAPI& other) {
    return one.ToString() == other.ToString();
}

} // namespace

bool CarriesRequestId(const ZRNetAPI& cmd, const Json& data) {
    static const std::array<const ZRNetAPI*, 8> kWrites = {
        &ZRNetAPI::DB_UPDATE,         &ZRNetAPI::DB_UPDATE_BATCH,    &ZRNetAPI::DB_INSERT,
        &ZRNetAPI::DB_INSERT_DEFAULT, &ZRNetAPI::DB_MAIL_RECEIVE,    &ZRNetAPI::DB_COUPON_USE,
        &ZRNetAPI::DB_PROBABILITYS,   &ZRNetAPI::DB_CREATE_NICKNAME,
    };
    if (std::ranges::none_of(kWrites, [&](const ZRNetAPI* write) { return IsSame(*write, cmd); })) {
        return false;
    }
    const Json* peek = data.Find(kCouponPeekField);
    return !(peek && peek->IsString() && peek->AsString() == "1");
}

bool IsSave(const ZRNetAPI& cmd) {
    return IsSame(cmd, ZRNetAPI::DB_UPDATE) || IsSame(cmd, ZRNetAPI::DB_UPDATE_BATCH);
}

std::string MakeRequestId() {
    static const uint64_t prefix = DrawPrefix();
    static uint64_t count = 0;
    return fmt::format("{:016x}-{}", prefix, ++count);
}

} // namespace varnok

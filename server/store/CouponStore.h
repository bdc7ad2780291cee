#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace varnok::server {

class Database;

/// A code that players redeem, each once, while it has uses left.
struct Coupon {
    std::string code;
    /// The JSON text of the reward's description, as a post holds it.
    std::string item;
    int64_t itemCount = 1;
    int64_t usesLeft = 1;
};

/// The coupons and who has used them.
class CouponStore {
public:
    explicit CouponStore(Database& database) : database(database) {}

    /// False when the code is taken.
    bool Add(const Coupon& coupon);
    /// Here and below, codes match whatever their letters' case.
    std::optional<Coupon> Find(std::string_view code);
    bool HasUsed(std::string_view code, int64_t usn);
    /// Takes one use for the account. Only after Find and HasUsed have allowed it.
    void Use(std::string_view code, int64_t usn);

private:
    Database& database;
};

} // namespace varnok::server

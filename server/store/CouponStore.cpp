/*
 * Adds, looks up and spends coupons over a Database it borrows. Redeeming runs Find, HasUsed, then
 * Use; none opens a transaction, so the three agree only within one that the caller holds.
 */
#include "server/store/CouponStore.h"

#include "server/store/Database.h"

namespace varnok::server {

bool CouponStore::Add(const Coupon& coupon) {
    // OR IGNORE skips a row that breaks a constraint, so a negative usesLeft also gives false.
    return database.Run("INSERT OR IGNORE INTO coupons (code, item, item_count, uses_left) VALUES (?, ?, ?, ?)",
                        coupon.code, coupon.item, coupon.itemCount, coupon.usesLeft) > 0;
}

std::optional<Coupon> CouponStore::Find(std::string_view code) {
    Rows rows = database.Query("SELECT code, item, item_count, uses_left FROM coupons WHERE code = ?", code);
    if (!rows.Next()) {
        return std::nullopt;
    }
    return Coupon{rows.Text(0), rows.Text(1), rows.Integer(2), rows.Integer(3)};
}

bool CouponStore::HasUsed(std::string_view code, int64_t usn) {
    // A use is kept under the code as the operator wrote it.
    return database
        .FindInteger("SELECT 1 FROM coupon_uses WHERE code = (SELECT code FROM coupons WHERE code = ?) AND usn = ?",
                     code, usn)
        .has_value();
}

void CouponStore::Use(std::string_view code, int64_t usn) {
    // The table's CHECK keeps uses_left from going below 0, so a spent coupon throws here, before
    // a use is recorded.
    database.Run("UPDATE coupons SET uses_left = uses_left - 1 WHERE code = ?", code);
    database.Run("INSERT INTO coupon_uses (code, usn) VALUES ((SELECT code FROM coupons WHERE code = ?), ?)", code,
                 usn);
}

} // namespace varnok::server

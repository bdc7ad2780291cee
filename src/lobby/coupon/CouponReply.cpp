/*
 * Translates the coupon server's answers into the game's own terms. Read turns a successful reply
 * into one of the Reward alternatives, choosing by the chart that the item came from, and
 * FindNotice turns a refusal's message into a text number.
 */
#include "lobby/coupon/CouponReply.h"

#include "base/Json.h"
#include "base/JsonValueExtention.h"
#include "base/Text.h"
#include "data/CDataManager.h"
#include "data/TextIds.h"

namespace varnok::CouponReply {
namespace {

// Searches by name because the table is keyed otherwise. The pointer leads into the table itself,
// so a Draws holds no copy of the box.
const GachaBoxTable* FindBox(std::string_view nameId) {
    for (const auto& [key, box] : CDataManager::dicGachaBoxTable) {
        if (box.gachaBoxNameId == nameId) {
            return &box;
        }
    }
    return nullptr;
}

} // namespace

Reward Read(const Json* returnValue) {
    if (!returnValue || !returnValue->IsObject() || returnValue->Size() == 0) {
        return Empty{};
    }
    const Json* items = returnValue->Find("items");
    const Json* count = returnValue->Find("itemsCount");
    // A reply that has entries but no items object is Unknown, not Empty.
    if (!items || !items->IsObject()) {
        return Unknown{};
    }
    const std::string chart = SafeGetString(*items, "chartFileName");
    if (chart == "CoinTable.xlsx") {
        return Coins{SafeGetString(*items, "CoinTable_Title"), count ? GetLong(*count) : 0};
    }
    if (chart == "GachaBoxTable.xlsx") {
        const GachaBoxTable* box = FindBox(SafeGetString(*items, "Gacha_Name"));
        // A count of "3" gives three draws; one that is missing, unreadable, zero or negative
        // falls through to Unknown, as does a box that was not found.
        const std::optional<int> draws = count ? ParseInt(GetString(*count)) : std::nullopt;
        if (box && draws && *draws > 0) {
            return Draws{box, *draws};
        }
    }
    return Unknown{};
}

std::optional<int> FindNotice(std::string_view message) {
    // Matched by part, in this order, since the server's wording around them may vary.
    constexpr std::pair<std::string_view, int> kNotices[] = {
        {"틀린", TextId::CouponWrong},
        {"전부 사용 된", TextId::CouponSpent},
        {"이미 사용하신 쿠폰입니다", TextId::CouponUsed},
    };
    // The first part found decides, so a message holding two of them takes the earlier notice.
    for (const auto& [part, text] : kNotices) {
        if (Contains(message, part)) {
            return text;
        }
    }
    return std::nullopt;
}

} // namespace varnok::CouponReply

#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "rules/Refusal.h"
#include "rules/rewards/Gains.h"
#include "state/records/CollectibleRecords.h"
#include "state/records/ItemData.h"

// A purchase of the shop, one function for every price: the checks answer first and change nothing, the server
// draws its boxes, and only then are the contents granted and the tables saved.

namespace varnok {

class UserData;
struct GachaBoxTable;
struct ShopTable;

inline constexpr int kFirstPurchaseCostumeId = 1200;

/// How many rows of a product draw a box or open a select box.
enum class eRowsDrawn { None, FirstRow, EveryRow };

/// What sets the purchase of one price kind apart from the others.
struct PurchasePath {
    std::string_view priceType;
    bool isLimited;         ///< Starts with the limit test; the advert's gift does not.
    bool paysEveryRow;      ///< Each row pays its own price (gems); otherwise the first row pays (points).
    bool isPaidFromWallet;  ///< Money and adverts take nothing from the wallet.
    eRowsDrawn draws;       ///< Only when the first row is a box; select boxes likewise.
    bool opensSummary;      ///< What the purchase gave is shown.
    bool earnsPoints;       ///< VIP and mileage points, and the first-purchase costume.
    bool savesLimitsBefore; ///< The limits are saved once before the book-keeping saves them again.
};

/// None for a price kind that the shop does not sell for.
const PurchasePath* FindPurchasePath(std::string_view priceType);

/// A product id is the purchase code, or a longer id whose last part after a "." is the code.
std::string_view PurchaseCodeOf(std::string_view productId);

/// The rows of one purchase code, in chart order; the first carries the price and the name.
struct ShopProduct {
    std::string code;
    std::span<const ShopTable> rows;

    const ShopTable& First() const { return rows.front(); }
    const PurchasePath* Path() const;
};

/// None for a code without rows.
std::optional<ShopProduct> FindShopProduct(std::string_view productId);

/// A one-time product that was bought, or a limited one with nothing left this period.
bool IsPurchaseLimited(const UserData& user, std::string_view productId);
/// "Purchase Limited: <code>!", which is logged when a limited product is pressed.
std::string PurchaseLimitedMessage(std::string_view productId);

/// A box that the server must draw before anything is granted.
struct ShopDraw {
    const GachaBoxTable* box = nullptr;
    int count = 0;
};
std::vector<ShopDraw> ListPurchaseDraws(const ShopProduct& product);

/// Why a purchase is not made. A limited product says nothing but the log line; a short wallet shows its notice.
struct PurchaseRefusal {
    bool isLimited = false;
    std::optional<Refusal> notice;
};

/// Nothing when the product may be bought now. The wallet must hold the sum of the prices of each kind.
std::optional<PurchaseRefusal> FindPurchaseRefusal(const UserData& user, const ShopProduct& product);

/// Nothing while a tile priced in points may ask whether to buy: the wallet must pay its first row, and the bag must
/// have room for what an equipment product adds.
std::optional<Refusal> FindPointTileRefusal(const UserData& user, const ShopTable& first, std::string_view code);

/// One thing that a purchase gave, for the summary.
using ShopGain = std::variant<GainedCoin, ItemPtr, PetData, CostumeData>;

/// Grants one row (its coins, piece of equipment, pet or costume, and a first day's gems) and adds what it gave to
/// `gains`. Saves nothing: the purchase's book-keeping does.
void GainPurchaseList(UserData& user, const ShopTable& row, std::vector<ShopGain>& gains);

/// What a purchase gave and what the screen must open after it.
struct PurchaseGrant {
    std::vector<ShopGain> gains; ///< In grant order, the first-purchase costume last.
    const GachaBoxTable* drawnBox = nullptr;
    ItemList drawn;
    std::vector<std::string> selectBoxes; ///< Each a grade word with an optional main type.
    bool isFirstPurchase = false;
    bool opensSummary = false;
};

/// Only after FindPurchaseRefusal has found nothing, with one list of the server's items for each of
/// ListPurchaseDraws, none of them empty. Grants, pays and saves in the order the server's log expects.
PurchaseGrant ApplyPurchase(UserData& user, const ShopProduct& product, std::span<const ItemList> draws);

/// "<Korean name> (<code>)", without line breaks or tags: the shop's word in every log.
std::string PurchaseDescription(const ShopProduct& product);

/// A hundredth of the price, to the nearest whole point and a half to the even one.
int64_t MileageOf(int price);

} // namespace varnok

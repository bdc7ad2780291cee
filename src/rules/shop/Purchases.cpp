/*
 * Checks, pays for and grants a shop purchase, led by a table that sets out how the price kinds
 * differ. A product id is cut down to its code, the code finds the chart rows, and the first row's
 * price kind picks the path. The refusal and draw queries leave the player's record alone;
 * ApplyPurchase changes it and relies on the refusal test having passed. What it grants is
 * collected in a list of gains, which UpdatePurchaseData reads again to log equipment, so granting
 * must come first. The wallet is saved last, once prices, coins and points are booked.
 */
#include "rules/shop/Purchases.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "base/Extention_Method.h"
#include "base/Text.h"
#include "data/CDataManager.h"
#include "data/TextIds.h"
#include "rules/CGameUtils.h"
#include "rules/LobbyRefresh.h"
#include "rules/products/CPIDManager.h"
#include "state/LogCategory.h"
#include "state/UserData.h"

namespace varnok {
namespace {

constexpr float kMileageRate = 0.01f;

// A price kind without an entry has no path, and FindPurchaseRefusal then turns the product away
// as limited. FindPurchasePath hands out pointers into this array, which last as long as the
// program.
constexpr PurchasePath kPaths[] = {
    {.priceType = "Cash",
     .isLimited = true,
     .paysEveryRow = false,
     .isPaidFromWallet = false,
     .draws = eRowsDrawn::EveryRow,
     .opensSummary = true,
     .earnsPoints = true,
     .savesLimitsBefore = false},
    {.priceType = "Gem",
     .isLimited = true,
     .paysEveryRow = true,
     .isPaidFromWallet = true,
     .draws = eRowsDrawn::None,
     .opensSummary = false,
     .earnsPoints = false,
     .savesLimitsBefore = false},
    {.priceType = "RiftPoint",
     .isLimited = true,
     .paysEveryRow = false,
     .isPaidFromWallet = true,
     .draws = eRowsDrawn::FirstRow,
     .opensSummary = true,
     .earnsPoints = false,
     .savesLimitsBefore = true},
    {.priceType = "MileagePoint",
     .isLimited = true,
     .paysEveryRow = false,
     .isPaidFromWallet = true,
     .draws = eRowsDrawn::FirstRow,
     .opensSummary = true,
     .earnsPoints = false,
     .savesLimitsBefore = true},
    {.priceType = "Reward_Ads",
     .isLimited = false,
     .paysEveryRow = false,
     .isPaidFromWallet = false,
     .draws = eRowsDrawn::None,
     .opensSummary = false,
     .earnsPoints = false,
     .savesLimitsBefore = false},
};

/// The player tables that a row's category changes, and that must be saved for its goods to last.
constexpr std::pair<std::string_view, std::string_view> kChangedTables[] = {
    {"Equipment", "InventoryData"},
    {"Pet", "PetData"},
    {"Costume", "CostumeData"},
};

/// The rows that draw (or offer a select box) of that category, by the path's rule.
std::vector<const ShopTable*> RowsOf(const ShopProduct& product, std::string_view category, eRowsDrawn drawn) {
    std::vector<const ShopTable*> rows;
    // The first row decides for the whole product: if it is of another category, boxes in later
    // rows are passed over.
    if (drawn == eRowsDrawn::None || product.First().productCategory != category) {
        return rows;
    }
    if (drawn == eRowsDrawn::FirstRow) {
        return {&product.First()};
    }
    // Rows of other categories may stand between the boxes and are skipped. The pointers lead into
    // the product's own rows, not to copies.
    for (const ShopTable& row : product.rows) {
        if (row.productCategory == category) {
            rows.push_back(&row);
        }
    }
    return rows;
}

/// What the product costs, by price kind.
std::map<std::string, int64_t, std::less<>> PricesOf(const ShopProduct& product, const PurchasePath& path) {
    std::map<std::string, int64_t, std::less<>> prices;
    // An empty map leaves the wallet test with nothing to check, so such a product can be refused
    // only for its limit or a missing path.
    if (!path.isPaidFromWallet) {
        return prices;
    }
    if (!path.paysEveryRow) {
        prices[product.First().priceType] = product.First().priceValue;
        return prices;
    }
    // Prices of the same kind are summed, because testing rows one by one would let a short wallet
    // through: rows of 300 and 200 gems need 500, though a wallet of 300 covers either alone.
    for (const ShopTable& row : product.rows) {
        prices[row.priceType] += row.priceValue;
    }
    return prices;
}

/// The shop has a sentence of its own for gems.
Refusal LackOfPrice(std::string_view priceType) {
    return priceType == "Gem" ? Refusal{TextId::NotEnoughGems} : LackOf(priceType);
}

// Picks the equipment out of the gains, for the bag's log; coins, pets and costumes are left out.
ItemList ItemsOf(const std::vector<ShopGain>& gains) {
    ItemList items;
    for (const ShopGain& gain : gains) {
        if (const ItemPtr* item = std::get_if<ItemPtr>(&gain)) {
            items.push_back(*item);
        }
    }
    return items;
}

void SaveItems(UserData& user, const ItemList& items, std::string_view description) {
    user.SetInventoryData(
        true, LogCategory::EquipInsert(eLogCategory::Shop, eLogCategory::ShopBuy, LogCategory::GetLogItems(items)),
        description);
}

} // namespace

// The category decides how productValue is read: an amount for coins, but a key for equipment,
// pets and costumes. Box categories match no branch and add nothing here, since ApplyPurchase
// deals with them.
void GainPurchaseList(UserData& user, const ShopTable& row, std::vector<ShopGain>& gains) {
    if (row.productCategory == "Coin") {
        // Widened before the bonus is added, so that the sum is made in 64 bits.
        const int64_t amount = static_cast<int64_t>(row.productValue) + row.productBonusValue;
        user.coinData.AddCoin(row.productType, amount);
        gains.emplace_back(GainedCoin{row.productType, amount});
    } else if (row.productCategory == "Equipment") {
        // Granted equipment comes locked; what boxes give does not.
        const EquipmentStatTable& stats = CDataManager::dicDropBoxToEquipmentTable.At(row.productValue);
        const ItemPtr item = MakeRewardItem(stats, stats.grade);
        user.AddItemData(item);
        user.CheckItemBookFirstGain_One(item);
        gains.emplace_back(item);
    } else if (row.productCategory == "Pet") {
        PetData& pet = user.dicPetDatas.At(row.productValue);
        // Set before the gain is added, because the list holds a copy of the pet and the summary
        // would otherwise show it as not owned. The costume below follows the same order.
        pet.isPurchase = true;
        gains.emplace_back(pet);
    } else if (row.productCategory == "Costume") {
        CostumeData& costume = user.dicCostumeDatas.At(row.productValue);
        costume.isPurchase = true;
        gains.emplace_back(costume);
    }
    // Stands apart from the categories, so one row can give twice: a coin row of 500 with 100
    // daily gems adds two gains.
    if (row.dailyProductType == "Gem" && row.dailyProductValue > 0) {
        user.coinData.AddCoin("Gem", row.dailyProductValue);
        gains.emplace_back(GainedCoin{"Gem", row.dailyProductValue});
    }
}

namespace {

// The costume's own purchase flag is the only memory of the reward, so a player who already has it
// gets nothing and isFirstPurchase stays false.
void GrantFirstPurchaseReward(UserData& user, PurchaseGrant& grant) {
    CostumeData& costume = user.dicCostumeDatas.At(kFirstPurchaseCostumeId);
    if (costume.isPurchase) {
        return;
    }
    costume.isPurchase = true;
    grant.gains.emplace_back(costume);
    grant.isFirstPurchase = true;
    // Saved here because UpdatePurchaseData looks for costumes in the product's rows, and this one
    // is in none of them unless the product sells it.
    user.SetCostumeData(true);
    LobbyRefresh::actCheckContentsUnlock(false);
    LobbyRefresh::actUpdateLobbyInfo();
}

/// Adds the server's items, saves the bag and marks first gains in the item book.
void AddDrawnItems(UserData& user, const ItemList& drawn, std::string_view description) {
    for (const ItemPtr& item : drawn) {
        user.AddItemData(item);
    }
    SaveItems(user, drawn, description);
    user.CheckItemBookFirstGain_List(drawn);
}

/// The one-time flag and the tables it names, the limit count, the points, and last the wallet with the shop's log.
/// ApplyPurchase stores them all with the goods, in one request.
void UpdatePurchaseData(UserData& user, const ShopProduct& product, const PurchasePath& path,
                        const std::vector<ShopGain>& gains, std::string_view description) {
    // Names the tables already stored through the one-time list, so that the loop over
    // kChangedTables does not store them a second time.
    std::vector<std::string_view> saved;
    OneTimePurchaseLimitData* once = user.dicOneTimePurchaseLimitData.Find(product.code);
    const OneTimePurchaseLimitTable* onceRow = CDataManager::dicOneTimePurchaseLimitTable.Find(product.code);
    if (once && onceRow) {
        once->isPurchase = true;
        for (const std::string& table : onceRow->liServerDataNames) {
            // The bag goes through SaveItems because its log must name the items; without granted
            // equipment there is nothing to log and the save is skipped.
            if (table == "InventoryData") {
                const ItemList items = ItemsOf(gains);
                if (!items.empty()) {
                    SaveItems(user, items, description);
                    saved.push_back("InventoryData");
                }
            } else {
                user.SetDataInfo(table, true);
                saved.push_back(table);
            }
            if (table == "PetData" || table == "CostumeData") {
                LobbyRefresh::actCheckContentsUnlock(false);
            }
        }
        user.SetOneTimePurchaseLimitData(true);
    }
    if (PurchaseLimitData* limit = user.dicPurchaseLimitDatas.Find(product.code)) {
        // Never falls below 0. A count of 1 becomes 0, and from then on IsPurchaseLimited refuses
        // the product.
        limit->currentCount = std::max(0, limit->currentCount - 1);
        user.SetPurchaseLimitData(true);
    }
    for (const auto& [category, table] : kChangedTables) {
        // Goes by the categories of the rows, so a product of coins alone saves none of these
        // tables.
        const bool isChanged = std::ranges::any_of(
            product.rows, [category](const ShopTable& row) { return row.productCategory == category; });
        if (!isChanged || std::ranges::find(saved, table) != saved.end()) {
            continue;
        }
        if (table == "InventoryData") {
            SaveItems(user, ItemsOf(gains), description);
        } else {
            user.SetDataInfo(table, true);
        }
    }
    // Points follow the first row's price, however many rows there are: a price of 1200 gives 1200
    // VIP points and 12 mileage points.
    if (path.earnsPoints) {
        user.coinData.AddCoin("Vip_Point", product.First().priceValue);
        user.coinData.AddCoin("MileagePoint", MileageOf(product.First().priceValue));
    }
    // Must stay behind each wallet change of the purchase, so that this one save holds the price
    // paid, the coins granted and the points.
    user.SetCoinData(true, LogCategory::Log(eLogCategory::Shop, eLogCategory::ShopBuy), description);
}

std::string WithoutLineBreaksOrTags(std::string text) {
    std::erase_if(text, [](char letter) { return letter == '\n' || letter == '\r'; });
    return WithoutTags(std::move(text));
}

} // namespace

const PurchasePath* FindPurchasePath(std::string_view priceType) {
    const auto found = std::ranges::find(kPaths, priceType, &PurchasePath::priceType);
    return found == std::end(kPaths) ? nullptr : &*found;
}

// Cuts after the last dot: "a.b.pack1" gives "pack1", and "pack1" stays whole. The result is a
// view into the argument and must not outlive it.
std::string_view PurchaseCodeOf(std::string_view productId) {
    const size_t dot = productId.rfind('.');
    return dot == std::string_view::npos ? productId : productId.substr(dot + 1);
}

const PurchasePath* ShopProduct::Path() const {
    return FindPurchasePath(First().priceType);
}

std::optional<ShopProduct> FindShopProduct(std::string_view productId) {
    const std::string_view code = PurchaseCodeOf(productId);
    const std::vector<ShopTable>* rows = CDataManager::dicShopTable.Find(code);
    // An empty list is turned away as well, since First() needs at least one row. The product
    // found borrows its rows from the chart and owns only its code.
    if (!rows || rows->empty()) {
        return std::nullopt;
    }
    return ShopProduct{std::string(code), *rows};
}

// A code with neither record is unlimited. The one-time record is asked first, but one that is not
// yet bought still leaves the period's count to decide.
bool IsPurchaseLimited(const UserData& user, std::string_view productId) {
    const std::string_view code = PurchaseCodeOf(productId);
    if (const OneTimePurchaseLimitData* once = user.dicOneTimePurchaseLimitData.Find(code)) {
        if (once->isPurchase) {
            return true;
        }
    }
    const PurchaseLimitData* limit = user.dicPurchaseLimitDatas.Find(code);
    return limit && limit->currentCount <= 0;
}

std::string PurchaseLimitedMessage(std::string_view productId) {
    return "Purchase Limited: " + std::string(PurchaseCodeOf(productId)) + "!";
}

std::vector<ShopDraw> ListPurchaseDraws(const ShopProduct& product) {
    std::vector<ShopDraw> draws;
    const PurchasePath* path = product.Path();
    if (!path) {
        return draws;
    }
    // Every box row draws from the box of the first.
    const GachaBoxTable* box = CDataManager::dicGachaBoxTable.Find(product.First().productType);
    // Gives one draw for each box row, in row order: a cash product with box rows of 10 and 1 asks
    // for two draws, of 10 and of 1.
    for (const ShopTable* row : RowsOf(product, "Gacha", path->draws)) {
        draws.push_back({box, row->productValue});
    }
    return draws;
}

// Tests the limit before the price, so a sold-out product never shows a notice about the wallet.
// When several price kinds fall short, the first in the map's alphabetical order is named.
std::optional<PurchaseRefusal> FindPurchaseRefusal(const UserData& user, const ShopProduct& product) {
    const PurchasePath* path = product.Path();
    if (!path || (path->isLimited && IsPurchaseLimited(user, product.code))) {
        return PurchaseRefusal{.isLimited = true};
    }
    for (const auto& [priceType, price] : PricesOf(product, *path)) {
        if (!user.coinData.IsPossiblePurchase(priceType, price)) {
            return PurchaseRefusal{.notice = LackOfPrice(priceType)};
        }
    }
    return std::nullopt;
}

std::optional<Refusal> FindPointTileRefusal(const UserData& user, const ShopTable& first, std::string_view code) {
    if (!user.coinData.IsPossiblePurchase(first.priceType, first.priceValue)) {
        return LackOf(first.priceType);
    }
    // For equipment products the first row's productValue is taken as the number of places needed
    // in the bag; other products need no room.
    return CPIDManager::IsEquipProduct(code) ? FindBagSpaceRefusal(user, first.productValue) : std::nullopt;
}

PurchaseGrant ApplyPurchase(UserData& user, const ShopProduct& product, std::span<const ItemList> draws) {
    // Declared before the first change and alive until the return, so that the saves below all
    // fall within its lifetime.
    SaveTogether together(user);
    // Dereferenced without a test: a product without a path has to be stopped by
    // FindPurchaseRefusal beforehand.
    const PurchasePath& path = *product.Path();
    const std::string description = PurchaseDescription(product);
    PurchaseGrant grant{.opensSummary = path.opensSummary};
    for (const ShopTable& row : product.rows) {
        // Gem rows pay one by one, which the wallet can bear because the sum of the rows was
        // checked.
        if (path.paysEveryRow) {
            user.coinData.ConsumeCoin(row.priceType, row.priceValue);
        }
        GainPurchaseList(user, row, grant.gains);
    }
    if (path.earnsPoints) {
        GrantFirstPurchaseReward(user, grant);
    }
    // Without draws drawnBox stays null. Otherwise the lists are joined into one, so the bag is
    // saved once however many boxes were drawn.
    if (!draws.empty()) {
        grant.drawnBox = CDataManager::dicGachaBoxTable.Find(product.First().productType);
        for (const ItemList& drawn : draws) {
            grant.drawn.insert(grant.drawn.end(), drawn.begin(), drawn.end());
        }
        AddDrawnItems(user, grant.drawn, description);
    }
    // Only the box names are noted, and nothing from them is granted yet; the choice is still to
    // be made on the screen.
    for (const ShopTable* row : RowsOf(product, "Selected_Gacha", path.draws)) {
        grant.selectBoxes.push_back(row->productType);
    }
    // Taken once from the first row, whatever the number of rows. Gem products are excluded
    // because they paid in the loop above.
    if (path.isPaidFromWallet && !path.paysEveryRow) {
        user.coinData.ConsumeCoin(product.First().priceType, product.First().priceValue);
    }
    if (path.savesLimitsBefore) {
        // Stores the count as it stood before this purchase; UpdatePurchaseData lowers it and
        // saves it again.
        user.SetPurchaseLimitData(true);
    }
    UpdatePurchaseData(user, product, path, grant.gains, description);
    return grant;
}

std::string PurchaseDescription(const ShopProduct& product) {
    const std::string name = CDataManager::GetStrTableLocale(product.First().productNameDesc, true);
    return WithoutLineBreaksOrTags(name) + " (" + product.First().storePurchaseCode + ")";
}

// With the usual rounding mode halves go to the even number: 250 gives 2.5 and so 2 points, while
// 350 gives 3.5 and so 4.
int64_t MileageOf(int price) {
    return static_cast<int64_t>(std::nearbyint(static_cast<float>(price) * kMileageRate));
}

} // namespace varnok

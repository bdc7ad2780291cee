/*
 * Checks the shop, its purchase and content limits, and its event periods against the way products
 * are granted. Rows that share a StorePurchaseCode form one product, so CheckProducts first tests
 * columns row by row, then groups the rows by code and passes each group as a Product to the
 * checks of draws, later rows, price and twins. Row order within a code matters, since the first
 * row carries the price and the draw. The CDataManager tables are read directly and must be filled
 * beforehand.
 */
#include <algorithm>

#include <fmt/format.h>

#include "base/Extention_Method.h"
#include "base/Text.h"
#include "data/CDataManager.h"
#include "data/ePIDList.h"
#include "protocol/TableNames.h"
#include "tools/chartpack/Checks.h"

namespace varnok::chartpack {
namespace {

/// The keys of the select boxes that have something to offer: a rarity, alone or with a main kind.
Words SelectKeys() {
    Words keys{"a select box that offers an item"};
    const OrderedMap<int, std::string> rarities{{3, "Epic"}, {4, "Hero"}, {5, "Legend"}};
    for (const auto& [id, grades] : CDataManager::dicEquipmentStatTable) {
        // Only the first grade of an item is read. A minGrade of 5 adds "Legend", and "Legend_"
        // followed by the item's equipment_MainType; a minGrade outside 3 to 5 adds nothing.
        if (const std::string* rarity = rarities.Find(grades.front().minGrade)) {
            keys.entries.insert(*rarity);
            keys.entries.insert(*rarity + "_" + grades.front().equipment_MainType);
        }
    }
    return keys;
}

void CheckContents(Inspection& in) {
    const Rows contents = in.Charts({"Shop", "EventShop"});
    const auto refer = [&](std::string_view category, std::string_view column, const Words& words) {
        // The category decides the column as well as the lookup: coins, draws and select boxes are
        // named in Product_Type, while equipment, pets and costumes have an id in Product_Value.
        in.Refer(Where(contents, "Product_Category", {category}), {column}, words);
    };
    in.Refer(contents, {"Product_Category"},
             Words::Of({"Coin", "Equipment", "Pet", "Costume", "Gacha", "Selected_Gacha"}));
    refer("Coin", "Product_Type", Coins(in));
    refer("Gacha", "Product_Type", in.Keys("GachaBox", "Gacha_Name"));
    refer("Selected_Gacha", "Product_Type", SelectKeys());
    // Shop equipment is matched by EquipmentDrop_Id, not by the Equipment_Id that the reward
    // charts use.
    refer("Equipment", "Product_Value", in.Keys("EquipmentStat", "EquipmentDrop_Id"));
    refer("Pet", "Product_Value", in.Keys("Pet", "PetTable_Id"));
    refer("Costume", "Product_Value", in.Keys("Costume", "CostumeTable_Id"));
}

/// Nothing but a one-time product's list of tables saves an item, pet or costume when it is bought.
void ExpectSaved(Inspection& in, std::string_view category, std::string_view table) {
    for (const ChartRow& row : Where(in.Chart("Shop"), "Product_Category", {category})) {
        const auto* product = CDataManager::dicOneTimePurchaseLimitTable.Find(row.Text("StorePurchaseCode"));
        // A code without a row leaves product null and fails the first test, so the list of tables
        // is read only when there is one.
        in.Expect(product && std::ranges::count(product->liServerDataNames, table) > 0, row, "StorePurchaseCode",
                  fmt::format("needs an OnetimeProduct row that names {}", table));
    }
}

bool IsCatalogued(std::string_view code) {
    // The projection compares the code with the description of each enum entry, and the whole text
    // must match, case included.
    return std::ranges::count(kEnumNames<ePIDList>, code, &EnumName<ePIDList>::description) > 0;
}

/// The bag is measured before a purchase only for these codes.
bool IsTestedForRoom(std::string_view code) {
    // The two lists hold different things: equipProducts has enum values, which ToDesc turns into
    // text, while the entries of kEquipmentForCoins are compared with the code directly.
    return std::ranges::any_of(equipProducts, [&](ePIDList product) { return ToDesc(product) == code; }) ||
           std::ranges::count(kEquipmentForCoins, code) > 0;
}

bool IsGemPack(std::string_view code) {
    return std::ranges::any_of(gemProducts, [&](ePIDList product) { return ToDesc(product) == code; });
}

/// A product as the grants read it: its first row names the price and the draw, and every row is granted.
struct Product {
    // Needs at least one row, because the first one is read at once.
    explicit Product(const Rows& rows)
        : rows(rows),
          first(rows.front()),
          code(first.Text("StorePurchaseCode")),
          price(first.Text("Price_Type")),
          draws(Holds("Gacha")),
          selects(Holds("Selected_Gacha")) {}

    bool Holds(std::string_view category) const {
        return std::ranges::any_of(rows, [&](const ChartRow& row) { return row.Text("Product_Category") == category; });
    }
    bool IsPricedInPoints() const { return price == "RiftPoint" || price == "MileagePoint"; }

    // The order of these members matters, because they are set up in the order of their
    // declaration: code and price read first, while draws and selects call Holds, which reads
    // rows.
    const Rows& rows;
    const ChartRow& first;
    std::string code;
    std::string price;
    bool draws;
    bool selects;
};

void CheckDraws(Inspection& in, const Product& product) {
    const ChartRow& first = product.first;
    in.Expect(!(product.draws && product.selects), first, "Product_Category", "holds both draws and select boxes");
    if (product.draws || product.selects) {
        // A draw that stands only in a later row would not be the one the first row names. A
        // product that holds both kinds is already at fault above and is then measured against
        // "Gacha".
        in.Expect(first.Text("Product_Category") == (product.draws ? "Gacha" : "Selected_Gacha"), first,
                  "Product_Category", "must be the draw or select box that the product holds");
    }
    if (product.draws || product.selects || product.Holds("Equipment")) {
        in.Expect(IsTestedForRoom(product.code), first, "StorePurchaseCode",
                  "adds equipment without looking for room in the bag");
    }
}

/// Every row is paid for and pays its daily gems, but a point price draws from the first row alone.
void CheckLaterRows(Inspection& in, const Product& product) {
    // Starts at 1 because the first row may carry the price, the daily gems and the draw; a
    // product of one row passes untouched.
    for (size_t place = 1; place < product.rows.size(); ++place) {
        const ChartRow& row = product.rows[place];
        in.Expect(IsNoneOrEmpty(row.Text("Daily_Product_Type")), row, "Daily_Product_Type",
                  "pays daily a second time: only the first row may");
        // The price of each row is charged, so rows of 100 and 0 cost 100 in all, while 100 and
        // 100 would cost 200.
        if (product.price == "Gem") {
            in.Expect(row.Int("Price_Value") == 0, row, "Price_Value", "is charged on top of the first row's price");
        }
        if (product.IsPricedInPoints()) {
            const std::string category = row.Text("Product_Category");
            in.Expect(category != "Gacha" && category != "Selected_Gacha", row, "Product_Category",
                      "is never drawn: a point price draws from the first row alone");
        }
    }
}

void CheckPriceKind(Inspection& in, const Product& product) {
    const ChartRow& first = product.first;
    if (product.price == "Gem") {
        in.Expect(!product.draws && !product.selects, first, "Product_Category", "is never drawn for gems");
    }
    if (product.IsPricedInPoints() && IsTestedForRoom(product.code)) {
        // The bag is asked for room for the first row's value.
        in.Expect(product.draws || product.selects, first, "Product_Category", "must be a draw or a select box");
        in.Expect(!product.selects || first.Int("Product_Value") == 1, first, "Product_Value",
                  "must be 1 for a select box");
    }
    if (product.price == "Cash") {
        in.Expect(IsCatalogued(product.code), first, "StorePurchaseCode", "is not in the product catalogue");
        in.Refer({first}, {"Product_Popup_Type"}, Words::Of({"Package", "Normal"}));
    }
    if (product.price == "Reward_Ads") {
        in.Expect(
            product.rows.size() == 1 && first.Text("Product_Category") == "Coin" && first.Int("Product_Bonus") == 0,
            first, "Product_Category", "must be one coin row without a bonus");
        // An advert product may stand in neither limit table, the reverse of a cash product, which
        // CheckProducts wants in at least one of them.
        in.Expect(!CDataManager::dicPurchaseLimitTable.Contains(product.code) &&
                      !CDataManager::dicOneTimePurchaseLimitTable.Contains(product.code),
                  first, "StorePurchaseCode", "is limited by its cooldown alone");
    }
}

/// A code with an "event" part is taken for the twin of a gem pack, which pays half of its gems at the first buy.
void CheckTwin(Inspection& in, const Product& product) {
    // Splitting at the underscores matches a whole part: a code with "_event_" in it counts, one
    // with "_events_" does not.
    if (std::ranges::count(Split(product.code, '_'), "event") > 0) {
        in.Expect(IsGemPack(product.code), product.first, "StorePurchaseCode",
                  "has an \"event\" part but is no gem pack");
        // A value of 100 halves to 50, while 101 has no whole half.
        in.Expect(product.first.Int("Product_Value") % 2 == 0, product.first, "Product_Value",
                  "must be even, since it is halved");
    }
}

void CheckProducts(Inspection& in) {
    const Rows shop = in.Chart("Shop");
    in.Refer(shop, {"Price_Type"}, Coins(in).Or({"Cash", "Reward_Ads"}));
    in.Refer(shop, {"Daily_Product_Type"}, Coins(in).OrNone());
    in.Refer(shop, {"Event_Key"}, in.Keys("ShopEventPeriod", "Event_Key").OrNone());
    // A row that pays daily needs a row in PurchaseLimit. The next rule goes the other way, so
    // that neither limit chart names a code that the shop does not have.
    in.Refer(Unless(shop, "Daily_Product_Type", {"None", ""}), {"StorePurchaseCode"},
             in.Keys("PurchaseLimit", "Contents_Name"));
    in.Refer(in.Charts({"PurchaseLimit", "OnetimeProduct"}), {"Contents_Name"}, in.Keys("Shop", "StorePurchaseCode"));
    for (const ChartRow& row : Where(shop, "Price_Type", {"Cash"})) {
        const std::string code = row.Text("StorePurchaseCode");
        in.Expect(CDataManager::dicPurchaseLimitTable.Contains(code) ||
                      CDataManager::dicOneTimePurchaseLimitTable.Contains(code),
                  row, "StorePurchaseCode", "is sold for cash without a limit");
    }

    const Words tables{"a player table", {kUserDataTableNames.begin(), kUserDataTableNames.end()}};
    in.Refer(in.Chart("OnetimeProduct"), {"Ontime_Product_Type"}, tables.OrNone());
    ExpectSaved(in, "Equipment", "InventoryData");
    ExpectSaved(in, "Pet", "PetData");
    ExpectSaved(in, "Costume", "CostumeData");

    // GroupBy keeps chart order within a code, so the first row of a group is the one that stands
    // first in the chart. The groups live until the loop ends, which the references in Product
    // rely on.
    for (const auto& [code, rows] : GroupBy(shop, "StorePurchaseCode")) {
        const Product product(rows);
        CheckDraws(in, product);
        CheckLaterRows(in, product);
        CheckPriceKind(in, product);
        CheckTwin(in, product);
    }
    // The rift and raid rewards top these packs up.
    in.Require("PurchaseLimit", "Contents_Name",
               {"riftpack_55000", "riftpack_99000", "raidpointpack_55000", "raidpointpack_99000"});
}

void ExpectText(Inspection& in, const Rows& rows, std::string_view column, std::string_view text) {
    for (const ChartRow& row : rows) {
        // The whole text must match, so "Daily, Weekly" with a space does not pass for
        // "Daily,Weekly".
        in.Expect(row.Text(column) == text, row, column, fmt::format("must be \"{}\"", text));
    }
}

// Only the longest period that has turned is reset, so a limit must list every longer one too.
void CheckLimits(Inspection& in) {
    const Rows purchases = in.Chart("PurchaseLimit");
    in.Refer(purchases, {"Purchase_Limit_Type"}, Words::Of({"Daily", "Weekly", "Monthly", "Period"}));
    // A daily limit that left out "Monthly" would be missed when a month turns, because only the
    // monthly period is reset then. The type "Period" has no fixed text to match.
    ExpectText(in, Where(purchases, "Purchase_Limit_Type", {"Daily"}), "Purchase_Reset_Day", "Daily,Weekly,Monthly");
    ExpectText(in, Where(purchases, "Purchase_Limit_Type", {"Weekly"}), "Purchase_Reset_Day", "Weekly,Monthly");
    ExpectText(in, Where(purchases, "Purchase_Limit_Type", {"Monthly"}), "Purchase_Reset_Day", "Monthly");

    const Rows contents = in.Chart("ContentsLimit");
    // These lists do not own their strings: they refer to arrays that live as long as the three
    // variables, so the loop below may copy them, but they must not be kept beyond this function.
    const Names counted = {"NormalStage_Boss", "HardStage_Boss", "DemonSoul_Change_Step"};
    const Names ticketed = {"DailyStage", "RiftStage", "RiftHardStage", "RaidStage"};
    const Names weekly = {"WantedStage", "ThiefStage", "PrisonStage", "RaidStage_Stage_Reset"};
    for (const Names names : {counted, ticketed, weekly}) {
        in.Require("ContentsLimit", "Contents_Name", names);
    }
    in.Refer(contents, {"Contents_Limit_Price_Type"}, Coins(in).OrNone());
    in.Refer(Where(contents, "Contents_Name", ticketed), {"Connect_Coin_Key"}, Coins(in));
    // Together this line and the next leave the column two values, "Weekly" and "Daily,Weekly",
    // and the names in weekly may hold only the first. One of those names that reads "Daily" is
    // therefore reported twice.
    ExpectText(in, Where(contents, "Contents_Name", weekly), "Purchase_Limit_Type", "Weekly");
    ExpectText(in, Unless(contents, "Purchase_Limit_Type", {"Weekly"}), "Purchase_Limit_Type", "Daily,Weekly");
    for (const ChartRow& row : contents) {
        const bool usesTickets = std::ranges::count(ticketed, row.Text("Contents_Name")) > 0;
        // The flag is checked both ways: a ticketed name must have it set, and the other rows must
        // not.
        in.Expect(row.Flag("Connect_Coin_Use") == usesTickets, row, "Connect_Coin_Use",
                  fmt::format("must be {}", usesTickets));
    }
    // A reset copies these two counts into the exchange's step and the ladder's rung.
    ExpectText(in, Where(contents, "Contents_Name", {"DemonSoul_Change_Step"}), "Contents_Limit_Count", "0");
    ExpectText(in, Where(contents, "Contents_Name", {"WantedStage"}), "Contents_Limit_Count", "1");
}

void ExpectWindow(Inspection& in, const Rows& rows, std::string_view start, std::string_view end) {
    for (const ChartRow& row : rows) {
        for (const std::string_view column : {start, end}) {
            // Writing the parsed date back and comparing it with the cell catches text that can be
            // parsed but is not in the one accepted form.
            in.Expect(row.Date(column).ToUniversalTimeString() == row.Text(column), row, column,
                      "is not written as yyyy-MM-dd HH:mm:ssZ");
        }
        // A window that starts and ends at the same moment passes.
        in.Expect(row.Date(start) <= row.Date(end), row, end, "lies before the start");
    }
}

void CheckEvents(Inspection& in) {
    // With the third rule this runs both ways: a key in Event needs goods in EventShop, and a key
    // in EventShop needs its event. The second rule adds that the key must also be a coin.
    in.Refer(in.Chart("Event"), {"Event_Key"}, in.Keys("EventShop", "Event_Key"));
    in.Refer(in.Chart("Event"), {"Event_Key"}, Coins(in));
    in.Refer(in.Chart("EventShop"), {"Event_Key"}, in.Keys("Event", "Event_Key"));
    ExpectWindow(in, in.Chart("Event"), "EventDrop_Start_Date", "EventDrop_End_Date");
    ExpectWindow(in, in.Charts({"Event", "ShopEventPeriod"}), "EventShop_Start_Date", "EventShop_End_Date");
    ExpectWindow(in, in.Chart("InGameEvent"), "Event_Start_Date", "Event_End_Date");
}

} // namespace

void CheckShop(Inspection& in) {
    CheckContents(in);
    CheckProducts(in);
    CheckLimits(in);
    CheckEvents(in);
}

} // namespace varnok::chartpack

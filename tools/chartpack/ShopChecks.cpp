#include <algorithm>

#include <fmt/format.h>

#include "data/CDataManager.h"
#include "protocol/TableNames.h"
#include "tools/chartpack/Checks.h"

namespace varnok::chartpack {
namespace {

/// The keys of the select boxes that have something to offer: a rarity, alone or with a main kind.
Words SelectKeys() {
    Words keys{"a select box that offers an item"};
    const OrderedMap<int, std::string> rarities{{3, "Epic"}, {4, "Hero"}, {5, "Legend"}};
    for (const auto& [id, grades] : CDataManager::dicEquipmentStatTable) {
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
        in.Refer(Where(contents, "Product_Category", {category}), {column}, words);
    };
    in.Refer(contents, {"Product_Category"},
             Words::Of({"Coin", "Equipment", "Pet", "Costume", "Gacha", "Selected_Gacha"}));
    refer("Coin", "Product_Type", Coins(in));
    refer("Gacha", "Product_Type", in.Keys("GachaBox", "Gacha_Name"));
    refer("Selected_Gacha", "Product_Type", SelectKeys());
    refer("Equipment", "Product_Value", in.Keys("EquipmentStat", "EquipmentDrop_Id"));
    refer("Pet", "Product_Value", in.Keys("Pet", "PetTable_Id"));
    refer("Costume", "Product_Value", in.Keys("Costume", "CostumeTable_Id"));
}

/// Nothing but a one-time product's list of tables saves an item, pet or costume when it is bought.
void ExpectSaved(Inspection& in, std::string_view category, std::string_view table) {
    for (const ChartRow& row : Where(in.Chart("Shop"), "Product_Category", {category})) {
        const auto* product = CDataManager::dicOneTimePurchaseLimitTable.Find(row.Text("StorePurchaseCode"));
        in.Expect(product && std::ranges::count(product->liServerDataNames, table) > 0, row, "StorePurchaseCode",
                  fmt::format("needs an OnetimeProduct row that names {}", table));
    }
}

void CheckProducts(Inspection& in) {
    const Rows shop = in.Chart("Shop");
    in.Refer(shop, {"Price_Type"}, Coins(in).Or({"Cash", "Reward_Ads"}));
    in.Refer(shop, {"Daily_Product_Type"}, Coins(in).OrNone());
    in.Refer(shop, {"Event_Key"}, in.Keys("ShopEventPeriod", "Event_Key").OrNone());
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
}

void ExpectText(Inspection& in, const Rows& rows, std::string_view column, std::string_view text) {
    for (const ChartRow& row : rows) {
        in.Expect(row.Text(column) == text, row, column, fmt::format("must be \"{}\"", text));
    }
}

// Only the longest period that has turned is reset, so a limit must list every longer one too.
void CheckLimits(Inspection& in) {
    const Rows purchases = in.Chart("PurchaseLimit");
    in.Refer(purchases, {"Purchase_Limit_Type"}, Words::Of({"Daily", "Weekly", "Monthly", "Period"}));
    ExpectText(in, Where(purchases, "Purchase_Limit_Type", {"Daily"}), "Purchase_Reset_Day", "Daily,Weekly,Monthly");
    ExpectText(in, Where(purchases, "Purchase_Limit_Type", {"Weekly"}), "Purchase_Reset_Day", "Weekly,Monthly");
    ExpectText(in, Where(purchases, "Purchase_Limit_Type", {"Monthly"}), "Purchase_Reset_Day", "Monthly");

    const Rows contents = in.Chart("ContentsLimit");
    const Names counted = {"NormalStage_Boss", "HardStage_Boss", "DemonSoul_Change_Step"};
    const Names ticketed = {"DailyStage", "RiftStage", "RiftHardStage", "RaidStage"};
    const Names weekly = {"WantedStage", "ThiefStage", "PrisonStage", "RaidStage_Stage_Reset"};
    for (const Names names : {counted, ticketed, weekly}) {
        in.Require("ContentsLimit", "Contents_Name", names);
    }
    in.Refer(contents, {"Contents_Limit_Price_Type"}, Coins(in).OrNone());
    in.Refer(Where(contents, "Contents_Name", ticketed), {"Connect_Coin_Key"}, Coins(in));
    ExpectText(in, Where(contents, "Contents_Name", weekly), "Purchase_Limit_Type", "Weekly");
    ExpectText(in, Unless(contents, "Purchase_Limit_Type", {"Weekly"}), "Purchase_Limit_Type", "Daily,Weekly");
    for (const ChartRow& row : contents) {
        const bool usesTickets = std::ranges::count(ticketed, row.Text("Contents_Name")) > 0;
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
            in.Expect(row.Date(column).ToUniversalTimeString() == row.Text(column), row, column,
                      "is not written as yyyy-MM-dd HH:mm:ssZ");
        }
        in.Expect(row.Date(start) <= row.Date(end), row, end, "lies before the start");
    }
}

void CheckEvents(Inspection& in) {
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

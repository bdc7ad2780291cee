/*
 * Turns the shop, event and purchase-limit charts into records in the static registries of
 * CDataManager. Charts with one row per name or event are registered under a text key, while the
 * two product charts append to lists, because several products can share a store code or an event.
 * Event_Key recurs in products, shop periods and events, but these loaders only store it and look
 * nothing up in another registry, so none of them depends on another having run first.
 */
#include "data/CDataManager.h"
#include "data/loaders/Loaders.h"

namespace varnok::loaders {

void SetShopTable(const ChartReader& chart) {
    for (const ChartRow& row : chart) {
        // `isDisplay` is true unless the chart says otherwise. When Has finds no Display, the `||`
        // stops there and Flag is not called; when it finds one, the flag decides. A row without
        // Display gives true, a row with the flag off gives false.
        const ShopTable content{
            .shopTableId = row.Int("ShopTable_ID"),
            .productCategory = row.Text("Product_Category"),
            .productType = row.Text("Product_Type"),
            .productValue = row.Int("Product_Value"),
            .productBonusValue = row.Int("Product_Bonus"),
            .dailyProductType = row.Text("Daily_Product_Type"),
            .dailyProductValue = row.Int("Daily_Product_Value"),
            .priceType = row.Text("Price_Type"),
            .priceValue = row.Int("Price_Value"),
            .productNameDesc = row.Text("Product_Name"),
            .productExplainDesc = row.Text("Product_Desc"),
            .productPopupType = row.Text("Product_Popup_Type"),
            .resName = row.Text("Res_Name"),
            .storePurchaseCode = row.Text("StorePurchaseCode"),
            .eventKey = row.Text("Event_Key"),
            .isDisplay = !row.Has("Display") || row.Flag("Display"),
        };
        // The key is the store purchase code, not `shopTableId`. Two rows with different ids but
        // the same code end up in one list in chart order, so a lookup by code must be ready for
        // more than one product.
        CDataManager::dicShopTable[content.storePurchaseCode].push_back(content);
    }
}

void SetShopEventPeriodTable(const ChartReader& chart) {
    for (const ChartRow& row : chart) {
        const ShopEventPeriodTable shopEventPeriod{
            .eventKey = row.Text("Event_Key"),
            .eventShopStartTime = row.Date("EventShop_Start_Date"),
            .eventShopEndTime = row.Date("EventShop_End_Date"),
        };
        row.Register(CDataManager::dicShopEventPeriodTable, "Event_Key", shopEventPeriod);
    }
}

void SetEventShopTable(const ChartReader& chart) {
    for (const ChartRow& row : chart) {
        const EventShopTable eventShop{
            .eventShopTableId = row.Int("EventShopTable_ID"),
            .eventKey = row.Text("Event_Key"),
            .productCategory = row.Text("Product_Category"),
            .productType = row.Text("Product_Type"),
            .productValue = row.Int("Product_Value"),
            .productLimitCount = row.Int("Product_Limit_Count"),
            .priceValue = row.Int("Price_Value"),
            .productNameId = row.Text("Product_Name"),
            .resName = row.Text("Res_Name"),
        };
        // One event owns a list of products, in chart order. The list appears with the first
        // product of the event, so an event that has no rows in this chart gets no entry from this
        // loader.
        CDataManager::dicEventShopTable[eventShop.eventKey].push_back(eventShop);
    }
}

void SetEventTable(const ChartReader& chart) {
    for (const ChartRow& row : chart) {
        // The drop period and the shop period are read independently of each other. An event can
        // therefore drop items on days 1 to 7 and keep its shop open on days 1 to 10.
        const EventTable event{
            .eventKey = row.Text("Event_Key"),
            .eventDropStartTime = row.Date("EventDrop_Start_Date"),
            .eventDropEndTime = row.Date("EventDrop_End_Date"),
            .eventShopStartTime = row.Date("EventShop_Start_Date"),
            .eventShopEndTime = row.Date("EventShop_End_Date"),
        };
        row.Register(CDataManager::dicEventTable, "Event_Key", event);
    }
}

void SetPurchaseLimitTable(const ChartReader& chart) {
    for (const ChartRow& row : chart) {
        // The reset time is optional: without the column the record holds a default `DateTime{}`,
        // so code that uses the time must be able to tell that value from a real one. The reset
        // days have no such fallback and are read for every row.
        const PurchaseLimitTable limit{
            .purchaseLimitNameId = row.Text("Contents_Name"),
            .purchaseLimitType = row.Text("Purchase_Limit_Type"),
            .purchaseLimitCount = row.Int("Purchase_Limit_Count"),
            .liPurchaseResetDays = row.TextList("Purchase_Reset_Day"),
            .purchaseResetTime = row.Has("Purchase_Reset_Time") ? row.Date("Purchase_Reset_Time") : DateTime{},
        };
        row.Register(CDataManager::dicPurchaseLimitTable, "Contents_Name", limit);
    }
}

void SetOneTimePurchaseLimitTable(const ChartReader& chart) {
    for (const ChartRow& row : chart) {
        // One row covers a whole group: the single Contents_Name is the key, and
        // Ontime_Product_Type supplies the list of server data names that belong to it.
        const OneTimePurchaseLimitTable product{
            .oneTimePurchaseLimitId = row.Text("Contents_Name"),
            .liServerDataNames = row.TextList("Ontime_Product_Type"),
        };
        row.Register(CDataManager::dicOneTimePurchaseLimitTable, "Contents_Name", product);
    }
}

void SetContentLimitTable(const ChartReader& chart) {
    for (const ChartRow& row : chart) {
        // Purchase_Limit_Type is read as a list here and becomes the reset days, whereas
        // SetPurchaseLimitTable reads a column of the same name as a single text. The two charts
        // are separate, so a change to the format of one must not be carried over to the other.
        const ContentsLimitTable contentsLimit{
            .contentLimitNameId = row.Text("Contents_Name"),
            .isConnectCoinPlusCharge = row.Flag("Connect_Coin_Limit_Charge"),
            .isConnectCoinTable = row.Flag("Connect_Coin_Use"),
            .connectCoinTableId = row.Text("Connect_Coin_Key"),
            .limitCount = row.Int("Contents_Limit_Count"),
            .purchaseLimitPriceType = row.Text("Contents_Limit_Price_Type"),
            .purchaseLimitPriceValue = row.Int("Contents_Limit_Price_Value"),
            .purchaseLimitCount = row.Int("Contents_Add_Purchase_Limit_Count"),
            .liContentsResetDays = row.TextList("Purchase_Limit_Type"),
        };
        row.Register(CDataManager::dicContentsLimitTable, "Contents_Name", contentsLimit);
    }
}

} // namespace varnok::loaders

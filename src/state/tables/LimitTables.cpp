/*
 * Describes the tables that track what a player has bought, collected or has left. Each builder
 * returns a UserTable whose functions make a default, load a stored row into UserData and turn
 * UserData back into a row. Apart from the bag count, the charts in CDataManager say which entries
 * exist and the row supplies the player's own values. A read answers with a Repair, which tells
 * the caller whether the row has to be stored again and what goes with it.
 */
#include "core/CTimeManager.h"
#include "data/CDataManager.h"
#include "state/tables/TableShapes.h"

namespace varnok {
namespace {

UserTable Bags() {
    UserTable table = SingleRecordTable("PurchaseData", &UserData::purchaseData,
                                        {{"inventoryBagCount", &PurchaseData::inventoryBagCount, Presence::Optional}});
    table.makeDefault = [](UserData& user) { user.purchaseData = {.inventoryBagCount = 1}; };
    return table;
}

/// A table that every login rebuilds and writes back: it has exactly the chart's products, in the chart's order.
template <class Record>
UserTable ProductTable(std::string_view name, const RecordSet<std::string, Record>& products) {
    UserTable table{name};
    table.read = [=](UserData& user, const Json& row) {
        // Defaults go in first, and stored records only overwrite what they match. With a chart of
        // A, B, C and a row of B, D, the player ends with A and C at their defaults, B as stored,
        // and D dropped because Find returns null.
        products.MakeDefault(user);
        for (const Record& stored : products.columns.ReadMany(row)) {
            if (Record* listed = (user.*products.records).Find(stored.*products.key)) {
                *listed = stored;
            }
        }
        return Repair::Save;
    };
    table.write = [=](const UserData& user) { return products.Write(user); };
    return table;
}

UserTable PurchaseLimits() {
    const RecordSet<std::string, PurchaseLimitData> products{
        .records = &UserData::dicPurchaseLimitDatas,
        .key = &PurchaseLimitData::purchaseLimitId,
        .chartKeys = KeysOf(CDataManager::dicPurchaseLimitTable),
        .columns = {{"PurchaseLimitId", &PurchaseLimitData::purchaseLimitId},
                    {"CurrentCount", &PurchaseLimitData::currentCount},
                    {"ProductEndDateTime", &PurchaseLimitData::productEndDateTime},
                    {"IsDailyReceive", &PurchaseLimitData::isDailyReceive, Presence::Optional}},
        .fill =
            [](PurchaseLimitData& product) {
                // A product the player has no record of starts at the chart's full limit. The id
                // has to be set before this runs, since it is the lookup key.
                product.currentCount =
                    CDataManager::dicPurchaseLimitTable.At(product.purchaseLimitId).purchaseLimitCount;
            },
    };
    UserTable table = ProductTable("PurchaseLimitData", products);
    table.onLoaded = [](UserData& user) {
        for (auto& [code, product] : user.dicPurchaseLimitDatas) {
            if (product.productEndDateTime <= CTimeManager::Now()) {
                product.productEndDateTime = DateTime::None();
            }
        }
    };
    return table;
}

UserTable OneTimePurchases() {
    const RecordSet<std::string, OneTimePurchaseLimitData> products{
        .records = &UserData::dicOneTimePurchaseLimitData,
        .key = &OneTimePurchaseLimitData::oneTimePurchaseLimitId,
        .chartKeys = KeysOf(CDataManager::dicOneTimePurchaseLimitTable),
        .columns = {{"PurchaseId", &OneTimePurchaseLimitData::oneTimePurchaseLimitId},
                    {"IsPurchase", &OneTimePurchaseLimitData::isPurchase}},
    };
    return ProductTable("OneTimePurchaseLimitData", products);
}

// Each of these two columns holds an object with one list an event.
constexpr std::string_view kEventIdsColumn = "EventLimitIds";
// The lists in the two columns are parallel: position i of both speaks of the same product.
constexpr std::string_view kEventCountsColumn = "EventLimitCounts";

// Serves both as the default and as the base that a read fills in. Clearing first keeps a second
// call from doubling the lists. An event without products gets no entry.
void StockEventShops(UserData& user) {
    user.dicEventLimitDatas.Clear();
    for (const auto& [eventKey, products] : CDataManager::dicEventShopTable) {
        for (const EventShopTable& product : products) {
            user.dicEventLimitDatas[eventKey].push_back({product.eventShopTableId, product.productLimitCount});
        }
    }
}

/// Counts are matched by product id, so that a shop may gain products or change their order while it runs.
Repair ReadEventShops(UserData& user, const Json& row) {
    const Json idsByEvent = GetMap(row[kEventIdsColumn]);
    const Json countsByEvent = GetMap(row[kEventCountsColumn]);
    // Restocking before the stored counts go in lets the chart decide what exists. With chart
    // products 1 and 2 at 5 and 3, and a row of ids 2, 9 with counts 1, 4, the result is 1 at 5
    // and 2 at 1; id 9 finds no product and is skipped.
    StockEventShops(user);
    bool hasNewEvent = false;
    for (auto& [eventKey, products] : user.dicEventLimitDatas) {
        if (!idsByEvent.Contains(eventKey)) {
            // A whole new event asks for a save. A product added to a known event does not; it
            // keeps its full count and is stored with the next write.
            hasNewEvent = true;
            continue;
        }
        const std::vector<int> ids = ReadList<int>(idsByEvent, eventKey);
        const std::vector<int> counts = ReadList<int>(countsByEvent, eventKey);
        // The shorter list sets the end, so three ids with two counts leave the third product at
        // its full count.
        for (size_t i = 0; i < std::min(ids.size(), counts.size()); ++i) {
            const auto product = std::ranges::find(products, ids[i], &EventLimitData::eventLimitId);
            if (product != products.end()) {
                product->eventLimitCount = counts[i];
            }
        }
    }
    return SaveIf(hasNewEvent);
}

// Both columns come from the same walk over the same dictionary, which keeps ids and counts at
// matching positions; ReadEventShops depends on that.
Param WriteEventShops(const UserData& user) {
    const auto byEvent = [&](int EventLimitData::*field) {
        Json lists = Json::Object();
        for (const auto& [eventKey, products] : user.dicEventLimitDatas) {
            Json list = Json::Array();
            for (const EventLimitData& product : products) {
                list.Add(product.*field);
            }
            lists.Set(eventKey, std::move(list));
        }
        return lists;
    };
    Param row;
    row.Add(kEventIdsColumn, byEvent(&EventLimitData::eventLimitId));
    row.Add(kEventCountsColumn, byEvent(&EventLimitData::eventLimitCount));
    return row;
}

UserTable EventLimits() {
    return {.name = "EventLimitData", .makeDefault = StockEventShops, .read = ReadEventShops, .write = WriteEventShops};
}

UserTable ContentsLimits() {
    const RecordSet<std::string, ContentsLimitData> contents{
        .records = &UserData::dicContentsLimitDatas,
        .key = &ContentsLimitData::contentsLimitId,
        .chartKeys = KeysOf(CDataManager::dicContentsLimitTable),
        .columns = {{"ContentsLimitId", &ContentsLimitData::contentsLimitId},
                    {"CurrentCount", &ContentsLimitData::currentCount},
                    {"PurchaseCount", &ContentsLimitData::purchaseCount}},
        .fill =
            [](ContentsLimitData& content) {
                const ContentsLimitTable& limit = CDataManager::dicContentsLimitTable.At(content.contentsLimitId);
                content.currentCount = limit.limitCount;
                content.purchaseCount = limit.purchaseLimitCount;
            },
    };
    UserTable table = contents.Table("ContentsLimitData", NewChartRows::Ignored);
    // A content that is newer than the row comes with its first tickets. A new player's are in his first wallet.
    table.read = [contents](UserData& user, const Json& row) {
        // This read must leave new chart rows out, so that AddMissing still finds them and returns
        // their ids. If they were added here, no tickets would be credited below.
        contents.Read(user, row, NewChartRows::Ignored);
        const std::vector<std::string> added = contents.AddMissing(user);
        for (const std::string& id : added) {
            if (const ContentsLimitTable& limit = CDataManager::dicContentsLimitTable.At(id);
                limit.isConnectCoinTable) {
                user.coinData.AddCoin(limit.connectCoinTableId, limit.limitCount);
            }
        }
        // Contents and wallet have to be stored together. The contents alone would lose the
        // tickets, as the ids are no longer missing at the next load; the wallet alone would be
        // credited again.
        return added.empty() ? Repair::None : Repair::SaveWithWallet;
    };
    return table;
}

using PassSteps = RecordSet<int, StagePassData>;

PassSteps Pass(std::string_view category, OrderedMap<int, StagePassData> UserData::*steps, std::string_view idColumn,
               std::string_view freeColumn, std::string_view paidColumn) {
    // The chart is looked up when the keys are asked for, and a category it lacks gives no steps.
    // The lambda keeps only a view of the category, so the text must outlive the table, as the
    // literals in Passes do.
    const auto stepIds = [category] {
        const OrderedMap<int, StagePassTable>* ladder = CDataManager::dicStagePassTable.Find(category);
        return ladder ? ladder->Keys() : std::vector<int>();
    };
    // The first rows were stored when only the pass "Stage" existed.
    const Presence presence = category == "Stage" ? Presence::Required : Presence::Optional;
    return {.records = steps,
            .key = &StagePassData::stagePassNumberId,
            .chartKeys = stepIds,
            .columns = {{idColumn, &StagePassData::stagePassNumberId, presence},
                        {freeColumn, &StagePassData::isFreePassGainState, presence},
                        {paidColumn, &StagePassData::isPurchasePassGainState, presence}}};
}

UserTable Passes() {
    const std::vector<PassSteps> passes = {
        Pass("Stage", &UserData::dicStagePassDatas, "stagePassNumberId", "isFreePassGain", "isPurchasePassGain"),
        Pass("RiftStage", &UserData::dicRiftStagePassDatas, "riftStagePassNumberId", "isRiftFreePassGain",
             "isRiftPurchasePassGain"),
        Pass("RiftHardStage", &UserData::dicRiftHardStagePassDatas, "riftHardstagePassNumberId",
             "isRiftHardFreePassGain", "isRiftHardPurchasePassGain"),
        Pass("Level", &UserData::dicLevelPassDatas, "levelPassNumberId", "isLevelFreePassGain",
             "isLevelPurchasePassGain"),
    };
    UserTable table{"StagePassData"};
    table.makeDefault = [=](UserData& user) {
        for (const PassSteps& pass : passes) {
            pass.MakeDefault(user);
        }
    };
    table.read = [=](UserData& user, const Json& row) {
        bool hasGrown = false;
        bool isOlderForm = false;
        for (const PassSteps& pass : passes) {
            // The compound assignment runs Read for each pass, even after one has grown; a
            // short-circuiting || would leave the later passes unread.
            hasGrown |= pass.Read(user, row, NewChartRows::AddedAndSaved) == Repair::Save;
            isOlderForm |= !pass.columns.AreAllIn(row);
        }
        return isOlderForm ? Repair::SaveAndReload : SaveIf(hasGrown);
    };
    table.write = [=](const UserData& user) {
        Param row;
        for (const PassSteps& pass : passes) {
            row = pass.Write(user, std::move(row));
        }
        return row;
    };
    return table;
}

} // namespace

std::vector<UserTable> LimitTables() {
    return {Bags(), PurchaseLimits(), OneTimePurchases(), EventLimits(), ContentsLimits(), Passes()};
}

} // namespace varnok

#include <memory>

#include "base/JsonValueExtention.h"
#include "protocol/StageColumns.h"
#include "server/commands/Commands.h"
#include "server/commands/TableSave.h"

namespace varnok::server {
namespace {

/// Stores the row under the write lock unless the player has one already, which then stays as it is. The row is made,
/// and so checked, either way, so that what is refused is refused whether or not the player has the row.
Preparation PrepareInsertUnlessPresent(Call& call, std::string_view table, std::function<Json()> makeRow) {
    const bool isPresent = call.store.accounts.OpenRow(call.account.usn, table).has_value();
    return [table = std::string(table), makeRow = std::move(makeRow), isPresent] {
        const Json row = makeRow();
        if (isPresent) {
            return PreparedWrite{.apply = [](Call&) { return std::optional<ReturnValue>(Json::Object()); }};
        }
        std::string text = RowText(row);
        const size_t bytes = text.size();
        return PreparedWrite{bytes, [table, text = std::move(text)](Call& call) {
                                 call.store.accounts.PutRowIfUnchanged(call.account.usn, table, text, std::nullopt);
                                 return std::optional<ReturnValue>(Json::Object());
                             }};
    };
}

Json WithEmptyLists(Json row, std::initializer_list<std::string_view> columns) {
    for (const std::string_view column : columns) {
        row.Set(column, "[]");
    }
    return row;
}

Json FirstStages() {
    Json row;
    for (const StageColumn& column : kStageDataColumns) {
        row.Set(column.name, column.initialValue);
    }
    return row;
}

Json StartingCoins() {
    Json row;
    for (const Json& coin : Catalogue::ReadRows("Coin")) {
        if (!GetBoolean(coin["Event_Coin"])) {
            row.Set(GetString(coin["CoinTable_Title"]), std::to_string(GetLong(coin["Default_Setting_Coin"])));
        }
    }
    return row;
}

Json DefaultRow(std::string_view table) {
    if (table == "StageData") {
        return FirstStages();
    }
    if (table == "CoinData") {
        return WithEmptyLists(StartingCoins(), {"EventCoinTypes", "EventCoinValues"});
    }
    if (table == "PurchaseLimitData") {
        return WithEmptyLists({}, {"PurchaseLimitId", "CurrentCount", "ProductEndDateTime", "IsDailyReceive"});
    }
    if (table == "OneTimePurchaseLimitData") {
        return WithEmptyLists({}, {"PurchaseId", "IsPurchase"});
    }
    throw Refusal(StatusCode::NotFound, "This table has no default row");
}

} // namespace

ReturnValue ReadRow(Call& call) {
    const std::optional<Cell> row = call.store.accounts.OpenRow(call.account.usn, NamedTable(call.fields));
    if (!row) {
        return RowsValue();
    }
    // The row is sent as it was stored, which is as Json writes it: parsed, it would take many times its size. It is
    // held twice at most, here and then in the reply that is made of it.
    call.reply.Reserve(2 * row->Size());
    constexpr std::string_view kStart = R"({"rows":[)";
    constexpr std::string_view kEnd = "]}";
    std::string text;
    text.reserve(kStart.size() + row->Size() + kEnd.size());
    text += kStart;
    row->AppendTo(text);
    text += kEnd;
    return ReturnValue::Written(std::move(text));
}

Preparation PrepareInsert(Call& call) {
    return PrepareInsertUnlessPresent(call, NamedTable(call.fields), [&fields = call.fields, usn = call.account.usn] {
        return SignedColumns(fields, usn).Object();
    });
}

Preparation PrepareDefaultInsert(Call& call) {
    const std::string& table = NamedTable(call.fields);
    return PrepareInsertUnlessPresent(call, table, [table] { return DefaultRow(table); });
}

Preparation PrepareUpdate(Call& call) {
    auto save = std::make_shared<TableSave>(call, call.fields, SaveOrder(call.fields));
    return [save] {
        save->Merge();
        return PreparedWrite{save->Bytes(), [save](Call& call) -> std::optional<ReturnValue> {
                                 if (!save->Write(call)) {
                                     return std::nullopt;
                                 }
                                 return Json::Object();
                             }};
    };
}

} // namespace varnok::server

#include <algorithm>

#include "base/Digest.h"
#include "base/JsonValueExtention.h"
#include "protocol/StageColumns.h"
#include "protocol/TableNames.h"
#include "protocol/WriteToken.h"
#include "server/commands/Commands.h"

namespace varnok::server {
namespace {

// Updates add to a row, so without these it could grow for ever.
constexpr size_t kMaxColumns = 512;
constexpr size_t kMaxRowBytes = 16 * 1024 * 1024;

const std::string& NamedTable(const Call& call) {
    const std::string& table = call.fields.Text("table");
    if (!IsUserDataTableName(table)) {
        throw Refusal(StatusCode::NotFound, "Unknown table");
    }
    return table;
}

bool HoldsNull(const Json& value) {
    if (value.IsObject()) {
        return std::ranges::any_of(value.Members(), HoldsNull, &Json::Member::second);
    }
    return value.IsArray() ? std::ranges::any_of(value.Elements(), HoldsNull) : value.IsNull();
}

void CheckRowSize(size_t size, size_t limit) {
    if (size > limit) {
        throw Refusal(StatusCode::Malformed, "The row is too large");
    }
}

/// The columns that the client signed. The time is not checked: its clock stands still during the load.
Fields SignedColumns(const Call& call) {
    const std::string& text = call.fields.Text("field_data");
    const std::string expected = MakeWriteToken(call.account.usn, call.fields.Text("curtime"), text);
    if (!ConstantTimeEquals(call.fields.Text("token"), expected)) {
        throw Refusal(StatusCode::Malformed, "The write token does not match");
    }
    Fields columns(text, "field_data");
    CheckRowSize(columns.Object().Size(), kMaxColumns);
    if (HoldsNull(columns.Object())) {
        throw Refusal(StatusCode::Malformed, "\"field_data\" must hold no null");
    }
    return columns;
}

void StoreRow(Call& call, std::string_view table, const Json& row) {
    const std::string text = row.Dump();
    CheckRowSize(row.Size(), kMaxColumns);
    CheckRowSize(text.size(), kMaxRowBytes);
    call.store.accounts.PutRow(call.account.usn, table, text);
}

Json StoreRowUnlessPresent(Call& call, std::string_view table, const Json& row) {
    if (!call.store.accounts.FindRow(call.account.usn, table)) {
        StoreRow(call, table, row);
    }
    return Json::Object();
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

Json ReadRow(Call& call) {
    Json rows = Json::Array();
    if (const std::optional<std::string> row = call.store.accounts.FindRow(call.account.usn, NamedTable(call))) {
        rows.Add(Json::Parse(*row));
    }
    return RowsValue(std::move(rows));
}

Json InsertRow(Call& call) {
    const std::string& table = NamedTable(call);
    return StoreRowUnlessPresent(call, table, SignedColumns(call).Object());
}

Json InsertDefaultRow(Call& call) {
    const std::string& table = NamedTable(call);
    return StoreRowUnlessPresent(call, table, DefaultRow(table));
}

Json UpdateRow(Call& call) {
    const std::string& table = NamedTable(call);
    const Fields columns = SignedColumns(call);
    // Columns that were never sent stay absent: that is how the client recognises an old row, and repairs it.
    Json row = Json::Parse(call.store.accounts.FindRow(call.account.usn, table).value_or("{}"));
    for (const auto& [column, value] : columns.Object().Members()) {
        row.Set(column, value);
    }
    StoreRow(call, table, row);

    const SaveNote note{table, call.fields.OptionalText("log"), call.fields.OptionalText("gain_data")};
    if (!note.log.empty() || !note.gainData.empty()) {
        call.store.accounts.LogSave(call.account.usn, call.now, note);
    }
    return Json::Object();
}

} // namespace varnok::server

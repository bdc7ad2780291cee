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
Fields SignedColumns(const Fields& fields, int64_t usn) {
    const std::string& text = fields.Text("field_data");
    const std::string expected = MakeWriteToken(usn, fields.Text("curtime"), text);
    if (!ConstantTimeEquals(fields.Text("token"), expected)) {
        throw Refusal(StatusCode::Malformed, "The write token does not match");
    }
    Fields columns(text, "field_data");
    CheckRowSize(columns.Object().Size(), kMaxColumns);
    if (HoldsNull(columns.Object())) {
        throw Refusal(StatusCode::Malformed, "\"field_data\" must hold no null");
    }
    return columns;
}

/// The row as it is stored, once it is known to fit.
std::string RowText(const Json& row) {
    CheckRowSize(row.Size(), kMaxColumns);
    std::string text = row.Dump();
    CheckRowSize(text.size(), kMaxRowBytes);
    return text;
}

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
    const std::optional<Cell> row = call.store.accounts.OpenRow(call.account.usn, NamedTable(call));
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
    return PrepareInsertUnlessPresent(call, NamedTable(call), [&fields = call.fields, usn = call.account.usn] {
        return SignedColumns(fields, usn).Object();
    });
}

Preparation PrepareDefaultInsert(Call& call) {
    const std::string& table = NamedTable(call);
    return PrepareInsertUnlessPresent(call, table, [table] { return DefaultRow(table); });
}

Preparation PrepareUpdate(Call& call) {
    const std::string& table = NamedTable(call);
    std::optional<StoredRow> stored = call.store.accounts.FindRow(call.account.usn, table);
    return [table, stored = std::move(stored), &fields = call.fields, usn = call.account.usn] {
        const Fields columns = SignedColumns(fields, usn);
        // Columns that were never sent stay absent: that is how the client recognises an old row, and repairs it.
        Json row = Json::Parse(stored ? std::string_view(stored->fields) : "{}");
        for (const auto& [column, value] : columns.Object().Members()) {
            row.Set(column, value);
        }
        std::string text = RowText(row);
        const size_t bytes = text.size();
        const std::optional<int64_t> revision = stored ? std::optional(stored->revision) : std::nullopt;
        return PreparedWrite{
            bytes, [table, text = std::move(text), revision](Call& call) -> std::optional<ReturnValue> {
                if (!call.store.accounts.PutRowIfUnchanged(call.account.usn, table, text, revision)) {
                    return std::nullopt;
                }
                const SaveNote note{table, call.fields.OptionalText("log"), call.fields.OptionalText("gain_data")};
                if (!note.log.empty() || !note.gainData.empty()) {
                    call.store.accounts.LogSave(call.account.usn, call.now, note);
                }
                return Json::Object();
            }};
    };
}

} // namespace varnok::server

#include "server/commands/TableSave.h"

#include <algorithm>

#include "base/Digest.h"
#include "protocol/SaveTerms.h"
#include "protocol/TableNames.h"
#include "protocol/WriteToken.h"
#include "server/commands/Commands.h"

namespace varnok::server {
namespace {

// Updates add to a row, so without these it could grow for ever.
constexpr size_t kMaxColumns = 512;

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

} // namespace

const std::string& NamedTable(const Fields& fields) {
    const std::string& table = fields.Text("table");
    if (!IsUserDataTableName(table)) {
        throw Refusal(StatusCode::NotFound, "Unknown table");
    }
    return table;
}

/// The time is not checked: the client's clock stands still during the load.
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

std::string RowText(const Json& row) {
    CheckRowSize(row.Size(), kMaxColumns);
    std::string text = row.Dump();
    CheckRowSize(text.size(), kMaxRowBytes);
    return text;
}

std::optional<int64_t> SaveOrder(const Fields& fields) {
    if (!fields.Has(kSaveOrderField)) {
        return std::nullopt;
    }
    const int64_t order = fields.Decimal(kSaveOrderField);
    // Every stored row stands at 0 or above, over which a save must come to be stored.
    if (order < 1) {
        throw Refusal(StatusCode::Malformed, "\"seq\" must be 1 or more");
    }
    return order;
}

TableSave::TableSave(Call& call, const Fields& fields, std::optional<int64_t> order)
    : fields(fields),
      table(NamedTable(fields)),
      usn(call.account.usn),
      order(order),
      stored(call.store.accounts.FindRow(usn, table)),
      isOvertaken(order && stored && *order <= stored->saveOrder) {}

void TableSave::Merge() {
    const Fields columns = SignedColumns(fields, usn);
    if (isOvertaken) {
        return;
    }
    // Columns that were never sent stay absent: that is how the client recognises an old row, and repairs it.
    Json row = Json::Parse(stored ? std::string_view(stored->fields) : "{}");
    for (const auto& [column, value] : columns.Object().Members()) {
        row.Set(column, value);
    }
    text = RowText(row);
}

bool TableSave::IsCurrent(Call& call) const {
    // Whatever has been saved over an overtaken row since, it came later still.
    return isOvertaken ||
           call.store.accounts.IsUnchanged(usn, table, stored ? std::optional(stored->revision) : std::nullopt);
}

bool TableSave::Write(Call& call) const {
    if (isOvertaken) {
        return true;
    }
    const std::optional<int64_t> revision = stored ? std::optional(stored->revision) : std::nullopt;
    if (!call.store.accounts.PutRowIfUnchanged(usn, table, text, revision, order.value_or(0))) {
        return false;
    }
    const SaveNote note{table, fields.OptionalText("log"), fields.OptionalText("gain_data")};
    if (!note.log.empty() || !note.gainData.empty()) {
        call.store.accounts.LogSave(usn, call.now, note);
    }
    return true;
}

} // namespace varnok::server

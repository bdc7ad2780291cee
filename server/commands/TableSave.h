#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "server/Fields.h"
#include "server/store/AccountStore.h"

namespace varnok::server {

struct Call;

/// The most that a stored row may hold, and so a batch's rows together, as they were read.
inline constexpr size_t kMaxRowBytes = 16 * 1024 * 1024;

/// The table that the fields name, which must be a player table.
const std::string& NamedTable(const Fields& fields);

/// The columns that the client signed with its write token, once they are known to fit in a row.
Fields SignedColumns(const Fields& fields, int64_t usn);

/// The row as it is stored, once it is known to fit.
std::string RowText(const Json& row);

/// The save of one player table, as DB_UPDATE sends it and each table of DB_UPDATE_BATCH: the row is read on a
/// snapshot, merged apart from it, and written under the write lock.
class TableSave {
public:
    /// Reads the row of the table that `fields` names, which must outlive the save. `order` is the save's place in the
    /// order of the login's saves, none when the client does not say.
    TableSave(Call& call, const Fields& fields, std::optional<int64_t> order);

    /// Checks the columns sent and merges them into the row read, or throws a Refusal. It holds no connection.
    void Merge();
    /// About what it writes.
    size_t Bytes() const { return text.size(); }
    /// What it has read.
    size_t StoredBytes() const { return stored ? stored->fields.size() : 0; }
    /// Under the write lock: whether the row is still as it was read.
    bool IsCurrent(Call& call) const;
    /// Under the write lock: stores the row, and logs why, unless a later save of the login holds it already. False
    /// when the row has been saved since it was read, and then nothing is changed.
    bool Write(Call& call) const;

private:
    const Fields& fields;
    std::string table;
    int64_t usn;
    std::optional<int64_t> order;
    std::optional<StoredRow> stored;
    /// A save that came later in the login's order holds the row.
    bool isOvertaken;
    std::string text;
};

/// A save's place in the order of the login's saves: none from a client that does not send it.
std::optional<int64_t> SaveOrder(const Fields& fields);

} // namespace varnok::server

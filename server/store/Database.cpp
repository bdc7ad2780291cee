/*
 * Wraps one SQLite connection. Query takes a cached statement from Prepare, binds the values in
 * order and hands it out as a Rows, whose end resets the statement for its next run. Two live Rows
 * of the same SQL would therefore disturb each other. Failed opens, binds, steps and reads surface
 * as StorageError with SQLite's own message.
 */
#include "server/store/Database.h"

#include <fmt/format.h>
#include <sqlite3.h>

namespace varnok::server {
namespace {

/// How long to wait for an operator's command, which writes from another process.
constexpr int kBusyTimeoutMilliseconds = 5000;

// Call it straight after the call it checks: the message is the connection's latest, and another
// call may replace it.
void Check(sqlite3* connection, int result) {
    if (result != SQLITE_OK) {
        throw StorageError(sqlite3_errmsg(connection));
    }
}

/// A path as the part of a "file:" address before its query.
std::string EscapedForUri(const std::string& path) {
    std::string escaped;
    for (const char c : path) {
        // '?' and '#' would end the path, and '%' would start an escape, so "a#b" becomes "a%23b".
        if (c == '%' || c == '?' || c == '#') {
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        } else {
            escaped += c;
        }
    }
    return escaped;
}

} // namespace

Rows::Rows(sqlite3_stmt* statement) : statement(statement) {}

void Rows::Bind(int64_t value) {
    // SQLite numbers parameters from 1, hence the increment first; the columns in Integer and Text
    // count from 0.
    Check(sqlite3_db_handle(statement.get()), sqlite3_bind_int64(statement.get(), ++boundCount, value));
}

void Rows::Bind(std::string_view value) {
    // An empty view may have no address, which would bind NULL.
    const char* bytes = value.empty() ? "" : value.data();
    // SQLITE_TRANSIENT makes SQLite copy the text, since Query returns before the first step and
    // the caller's view may be gone by then.
    Check(sqlite3_db_handle(statement.get()),
          sqlite3_bind_text64(statement.get(), ++boundCount, bytes, value.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
}

bool Rows::Next() {
    // Stop at the first false: a further step after SQLITE_DONE would run the statement again.
    const int result = sqlite3_step(statement.get());
    if (result != SQLITE_ROW && result != SQLITE_DONE) {
        throw StorageError(sqlite3_errmsg(sqlite3_db_handle(statement.get())));
    }
    return result == SQLITE_ROW;
}

int64_t Rows::Integer(int column) const {
    return sqlite3_column_int64(statement.get(), column);
}

std::string Rows::Text(int column) const {
    // The text is fetched before its length, because fetching may convert the value and change its
    // size. NULL reads as an empty string.
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), column));
    return bytes ? std::string(bytes, sqlite3_column_bytes(statement.get(), column)) : std::string();
}

void Rows::Reset::operator()(sqlite3_stmt* statement) const {
    // The statement stays prepared, as Database owns it. A reset alone would keep the old
    // bindings.
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
}

Cell::Cell(sqlite3_blob* blob) : blob(blob) {}

size_t Cell::Size() const {
    return static_cast<size_t>(sqlite3_blob_bytes(blob.get()));
}

void Cell::AppendTo(std::string& text) const {
    const size_t start = text.size();
    const size_t size = Size();
    text.resize(start + size);
    const int result = sqlite3_blob_read(blob.get(), text.data() + start, static_cast<int>(size), 0);
    if (result != SQLITE_OK) {
        // A failed read leaves the caller's text as it was.
        text.resize(start);
        throw StorageError(sqlite3_errstr(result));
    }
}

void Cell::Close::operator()(sqlite3_blob* blob) const {
    sqlite3_blob_close(blob);
}

Database::Database(const std::filesystem::path& file, Mode mode) {
    const int access = mode == Mode::ReadOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE;
    int flags = access | SQLITE_OPEN_NOMUTEX | (mode == Mode::Create ? SQLITE_OPEN_CREATE : 0);
    std::string name = file.string();
    // Without a log to read, SQLite would make an empty one and its index beside a file in WAL mode, and leave them. A
    // journal beside it is left to SQLite, which reads no further when it is that of a write that never ended.
    const bool hasLog = std::filesystem::exists(name + "-wal") || std::filesystem::exists(name + "-journal");
    // An immutable file is read without locks or checks for change, so nothing may write to it
    // while it is open.
    if (mode == Mode::ReadOnly && !hasLog) {
        name = fmt::format("file:{}?immutable=1", EscapedForUri(name));
        flags |= SQLITE_OPEN_URI;
    }
    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(name.c_str(), &opened, flags, nullptr);
    // Owned before the check, since SQLite can hand back a connection that needs closing even when
    // opening fails.
    connection.reset(opened);
    Check(opened, result);
    // Asked to read and write, SQLite quietly settles for reading when the file cannot be written;
    // this fails now rather than at the first save.
    if (mode != Mode::ReadOnly && sqlite3_db_readonly(opened, "main") == 1) {
        throw StorageError("the file is read-only");
    }
    sqlite3_busy_timeout(opened, kBusyTimeoutMilliseconds);
}

Cell Database::OpenCell(Sql table, Sql column, int64_t rowid) {
    sqlite3_blob* blob = nullptr;
    const int result = sqlite3_blob_open(connection.get(), "main", table.text, column.text, rowid, 0, &blob);
    Cell cell(blob);
    Check(connection.get(), result);
    return cell;
}

void Database::CopyTo(const std::filesystem::path& file) {
    Database copy(file, Mode::Create);
    sqlite3_backup* backup = sqlite3_backup_init(copy.connection.get(), "main", connection.get(), "main");
    if (!backup) {
        throw StorageError(sqlite3_errmsg(copy.connection.get()));
    }
    // In one step, so that it reads one snapshot throughout.
    const int stepped = sqlite3_backup_step(backup, -1);
    // Finishing frees the backup, so it comes before any throw, even when the step failed.
    const int finished = sqlite3_backup_finish(backup);
    if (stepped != SQLITE_DONE) {
        throw StorageError(sqlite3_errstr(stepped));
    }
    Check(copy.connection.get(), finished);
    // The copied pages carry the source's WAL mode; this turns it off, so that the copy stands
    // alone.
    copy.RunScript("PRAGMA journal_mode = DELETE");
}

void Database::RunScript(Sql script) {
    Check(connection.get(), sqlite3_exec(connection.get(), script.text, nullptr, nullptr, nullptr));
}

void Database::RollBack() noexcept {
    if (!sqlite3_get_autocommit(connection.get())) {
        sqlite3_exec(connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    }
}

int64_t Database::LastInsertedId() const {
    return sqlite3_last_insert_rowid(connection.get());
}

sqlite3_stmt* Database::Prepare(Sql sql) {
    // Keyed by the text's address, not its contents; Sql is built at compile time, so addresses
    // stay valid. If preparing throws, the empty entry left behind is filled by the next call.
    auto& statement = prepared[sql.text];
    if (!statement) {
        sqlite3_stmt* made = nullptr;
        Check(connection.get(),
              sqlite3_prepare_v3(connection.get(), sql.text, -1, SQLITE_PREPARE_PERSISTENT, &made, nullptr));
        statement.reset(made);
    }
    return statement.get();
}

int Database::ChangedRowCount() const {
    // Counts the rows of the latest INSERT, UPDATE or DELETE, without those removed by cascade.
    // Other statements leave the earlier count standing.
    return sqlite3_changes(connection.get());
}

void Database::Close::operator()(sqlite3* connection) const {
    // SQLite refuses to close while statements remain; `prepared` is declared after `connection`,
    // so it is destroyed first.
    sqlite3_close(connection);
}

void Database::Close::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

} // namespace varnok::server

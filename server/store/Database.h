#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>

struct sqlite3;
struct sqlite3_blob;
struct sqlite3_stmt;

namespace varnok::server {

/// The database could not be opened, read or written.
class StorageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// SQL that is fixed when the server is compiled, so that no input can ever become part of a statement.
struct Sql {
    consteval Sql(const char* text) : text(text) {}

    const char* text;
};

/// One run of a prepared statement, and the row it stands on.
class Rows {
public:
    explicit Rows(sqlite3_stmt* statement);

    void Bind(int64_t value);
    void Bind(std::string_view value);

    /// Moves to the next row; false when there is none.
    bool Next();
    int64_t Integer(int column) const;
    std::string Text(int column) const;

private:
    struct Reset {
        void operator()(sqlite3_stmt* statement) const;
    };

    std::unique_ptr<sqlite3_stmt, Reset> statement;
    int boundCount = 0;
};

/// One value of one row, whose size is known before it is read.
class Cell {
public:
    explicit Cell(sqlite3_blob* blob);

    size_t Size() const;
    /// Appends the whole value, as it is stored.
    void AppendTo(std::string& text) const;

private:
    struct Close {
        void operator()(sqlite3_blob* blob) const;
    };

    std::unique_ptr<sqlite3_blob, Close> blob;
};

/// One connection to an SQLite file. Not thread-safe: the Store gives each to one thread at a time.
class Database {
public:
    /// ReadOnly reads a backup and its log, if it has one, and writes no file.
    enum class Mode { OpenExisting, Create, ReadOnly };

    Database(const std::filesystem::path& file, Mode mode);

    template <class... Values>
    Rows Query(Sql sql, const Values&... values) {
        Rows rows(Prepare(sql));
        (rows.Bind(values), ...);
        return rows;
    }

    /// Runs a statement to its end, and returns how many rows it changed.
    template <class... Values>
    int Run(Sql sql, const Values&... values) {
        Rows rows = Query(sql, values...);
        while (rows.Next()) {
        }
        return ChangedRowCount();
    }

    /// The first column of the first row.
    template <class... Values>
    std::optional<int64_t> FindInteger(Sql sql, const Values&... values) {
        Rows rows = Query(sql, values...);
        return rows.Next() ? std::optional(rows.Integer(0)) : std::nullopt;
    }

    template <class... Values>
    std::optional<std::string> FindText(Sql sql, const Values&... values) {
        Rows rows = Query(sql, values...);
        return rows.Next() ? std::optional(rows.Text(0)) : std::nullopt;
    }

    /// The value of `column` in the row of `table` with that rowid, to read as the transaction sees it.
    Cell OpenCell(Sql table, Sql column, int64_t rowid);

    /// Writes the whole database, as the last commit left it, to a new file of one piece, which needs no journal beside
    /// it. Writers go on meanwhile: what they commit is left for the next copy.
    void CopyTo(const std::filesystem::path& file);
    /// Runs several statements that take no values.
    void RunScript(Sql script);
    /// Undoes the open transaction, unless the failure that calls for it has done so already.
    void RollBack() noexcept;
    int64_t LastInsertedId() const;

private:
    struct Close {
        void operator()(sqlite3* connection) const;
        void operator()(sqlite3_stmt* statement) const;
    };

    sqlite3_stmt* Prepare(Sql sql);
    int ChangedRowCount() const;

    std::unique_ptr<sqlite3, Close> connection;
    std::unordered_map<const char*, std::unique_ptr<sqlite3_stmt, Close>> prepared;
};

} // namespace varnok::server

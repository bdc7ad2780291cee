#pragma once

#include <functional>
#include <ranges>
#include <string>
#include <string_view>
#include <vector>

#include "base/JsonValueExtention.h"
#include "protocol/Param.h"

namespace varnok {

/// A value of the wrong kind reads as zero, false or no date.
template <class T>
T ReadCell(const Json& cell) {
    if constexpr (std::same_as<T, bool>) {
        return GetBoolean(cell);
    } else if constexpr (std::same_as<T, int>) {
        return GetInt(cell);
    } else if constexpr (std::same_as<T, int64_t>) {
        return GetLong(cell);
    } else if constexpr (std::floating_point<T>) {
        return static_cast<T>(GetDouble(cell));
    } else if constexpr (std::same_as<T, DateTime>) {
        return GetDateTime(cell);
    } else {
        return GetString(cell);
    }
}

/// A flag is saved as 1 or 0.
template <class T>
auto ToCell(const T& value) {
    return std::conditional_t<std::same_as<T, bool>, int, T>(value);
}

/// Throws JsonError when the column is missing or holds no list.
template <class T>
std::vector<T> ReadList(const Json& row, std::string_view column) {
    std::vector<T> values;
    for (const Json& cell : GetList(row[column]).Elements()) {
        values.push_back(ReadCell<T>(cell));
    }
    return values;
}

/// Whether a row may lack a column. The field then keeps the value that a fresh record has.
enum class Presence { Required, Optional };

/// Ties a column of a saved row to a record.
template <class Record>
struct Column {
    template <class Field, class Owner>
    Column(std::string_view name, Field Owner::*field, Presence presence = Presence::Required)
        : Column(
              name, [field](Record& record, const Json& cell) { record.*field = ReadCell<Field>(cell); },
              [field](const Record& record) { return Json(ToCell(record.*field)); }, presence) {}

    Column(std::string_view name, std::function<void(Record&, const Json&)> read,
           std::function<Json(const Record&)> write, Presence presence = Presence::Required)
        : name(name), read(std::move(read)), write(std::move(write)), presence(presence) {}

    bool IsSkipped(const Json& row) const { return presence == Presence::Optional && !row.Contains(name); }

    std::string_view name;
    std::function<void(Record&, const Json&)> read;
    std::function<Json(const Record&)> write;
    Presence presence;
};

/// The columns of one kind of record. A row holds either one record, a value a column, or many, a list a column.
/// Reading throws JsonError for a row that lacks a required column.
template <class Record>
class Columns {
public:
    Columns(std::initializer_list<Column<Record>> columns) : columns(columns) {}
    explicit Columns(std::vector<Column<Record>> columns) : columns(std::move(columns)) {}

    bool AreAllIn(const Json& row) const {
        return std::ranges::all_of(columns, [&](const Column<Record>& column) { return row.Contains(column.name); });
    }

    Record ReadOne(const Json& row) const {
        Record record;
        for (const Column<Record>& column : columns) {
            if (!column.IsSkipped(row)) {
                column.read(record, row[column.name]);
            }
        }
        return record;
    }

    void WriteOne(const Record& record, Param& row) const {
        for (const Column<Record>& column : columns) {
            row.Add(column.name, column.write(record));
        }
    }

    /// The first column gives the number of records. Past the end of a shorter one they keep their fresh values.
    std::vector<Record> ReadMany(const Json& row) const {
        std::vector<Record> records;
        for (const Column<Record>& column : columns) {
            if (column.IsSkipped(row)) {
                continue;
            }
            const std::vector<Json> cells = GetList(row[column.name]).Elements();
            if (&column == &columns.front()) {
                records.resize(cells.size());
            }
            for (size_t i = 0; i < std::min(records.size(), cells.size()); ++i) {
                column.read(records[i], cells[i]);
            }
        }
        return records;
    }

    void WriteMany(std::ranges::forward_range auto&& records, Param& row) const {
        for (const Column<Record>& column : columns) {
            Json cells = Json::Array();
            for (const Record& record : records) {
                cells.Add(column.write(record));
            }
            row.Add(column.name, cells);
        }
    }

private:
    std::vector<Column<Record>> columns;
};

} // namespace varnok

#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "base/DateTime.h"
#include "base/Json.h"
#include "base/OrderedMap.h"

namespace varnok {

/// Something wrong with a chart, and where.
struct ChartFault {
    std::string chart;
    int row = 0; ///< From 1; 0 when it concerns the whole chart.
    std::string column;
    std::string problem;

    /// For example: `Stage, row 5, column "Enemy_Id": is missing`.
    std::string Describe() const;
};

/// The fault at which a loader gave up.
class ChartError : public std::runtime_error {
public:
    explicit ChartError(ChartFault fault) : std::runtime_error(fault.Describe()), fault(std::move(fault)) {}

    ChartFault fault;
};

/// Hears of each cell that loaded, but not as written: it fell back to its default or lost its high bits.
using FallbackListener = std::function<void(const ChartFault&)>;

class ChartReader;

/// Reads the cells of one row. A missing or null cell throws `ChartError`; one of the wrong kind gives a default.
class ChartRow {
public:
    ChartRow(const ChartReader& chart, const Json& cells, int number) : chart(&chart), cells(&cells), number(number) {}

    /// From 1.
    int Number() const { return number; }
    const Json& Cells() const { return *cells; }
    bool Has(std::string_view column) const { return cells->Contains(column); }
    /// For a column that must be there although nothing keeps its value.
    void Require(std::string_view column) const { Cell(column); }

    int Int(std::string_view column) const;
    int64_t Long(std::string_view column) const;
    float Float(std::string_view column) const;
    double Double(std::string_view column) const;
    bool Flag(std::string_view column) const;
    DateTime Date(std::string_view column) const;
    std::string Text(std::string_view column) const;
    /// With its line breaks restored. This is the one kind of cell that may be null.
    std::optional<std::string> LanguageText(std::string_view column) const;

    /// An empty cell gives one empty entry.
    std::vector<std::string> TextList(std::string_view column) const;
    // An empty cell gives no entry, and one that does not parse throws.
    std::vector<int> IntList(std::string_view column) const;
    std::vector<int64_t> LongList(std::string_view column) const;
    std::vector<float> FloatList(std::string_view column) const;
    std::vector<double> DoubleList(std::string_view column) const;

    /// Adds a record under the key that stands in `keyColumn`, and throws if an earlier row took that key.
    template <typename Key, typename Record>
    void Register(OrderedMap<Key, Record>& registry, std::string_view keyColumn,
                  std::type_identity_t<Record> record) const {
        if (!registry.TryAdd(ReadKey<Key>(keyColumn), std::move(record))) {
            Fail(keyColumn, "repeats the key " + Cell(keyColumn).Dump());
        }
    }

    ChartFault Fault(std::string_view column, std::string problem) const;
    [[noreturn]] void Fail(std::string_view column, std::string problem) const;

private:
    template <typename Key>
    Key ReadKey(std::string_view column) const {
        if constexpr (std::is_same_v<Key, std::string>) {
            return Text(column);
        } else {
            return static_cast<Key>(Int(column));
        }
    }

    template <typename T>
    T ReadOrDefault(std::string_view column, T (*read)(const Json&, T), std::string_view expected) const;
    template <typename T>
    std::vector<T> NumberList(std::string_view column, std::string_view expected) const;

    const Json& Cell(std::string_view column) const;
    void NoteFallback(std::string_view column, std::string_view expected) const;

    const ChartReader* chart;
    const Json* cells;
    int number;
};

/// The rows of a parsed chart, which must outlive it.
class ChartReader {
public:
    /// Throws `ChartError` when the document is not an array.
    ChartReader(std::string_view name, const Json& document, FallbackListener onFallback = {});
    ChartReader(const ChartReader&) = delete;
    ChartReader& operator=(const ChartReader&) = delete;

    const std::string& Name() const { return name; }
    auto begin() const { return rows.begin(); }
    auto end() const { return rows.end(); }

private:
    friend class ChartRow;

    std::string name;
    FallbackListener onFallback;
    std::vector<ChartRow> rows;
};

} // namespace varnok

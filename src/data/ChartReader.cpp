/*
 * Turns the cells of a parsed JSON chart into typed C++ values. The `ChartReader` constructor
 * makes one `ChartRow` per array element, and each row points back at the reader for the chart's
 * name and listener. The typed getters reach their cell through `Cell`, which throws when the
 * column is missing or null. A cell of the wrong kind takes a milder path: `NoteFallback` tells
 * the listener, if there is one, and reading goes on with a default. Number lists are stricter and
 * throw when they do not parse.
 */
#include "data/ChartReader.h"

#include <fmt/format.h>

#include "base/ArrayContainer.h"
#include "base/CommonExtention.h"
#include "base/JsonValueExtention.h"
#include "base/Text.h"

namespace varnok {

std::string ChartFault::Describe() const {
    std::string place = chart;
    // Row 0 and an empty column are left out, so a fault of the whole chart reads `Stage: is not
    // an array of rows`.
    if (row > 0) {
        place += fmt::format(", row {}", row);
    }
    if (!column.empty()) {
        place += fmt::format(", column \"{}\"", column);
    }
    return place + ": " + problem;
}

ChartReader::ChartReader(std::string_view name, const Json& document, FallbackListener onFallback)
    : name(name), onFallback(std::move(onFallback)) {
    if (!document.IsArray()) {
        // `this->name` is the member string; the bare name would be the `string_view` parameter,
        // which does not convert implicitly to the fault's `std::string`.
        throw ChartError({.chart = this->name, .problem = "is not an array of rows"});
    }
    rows.reserve(document.Size());
    for (const Json& cells : document.Elements()) {
        // The size is taken before the row is added, so the first row gets number 1. Each row
        // keeps the address of this reader and of its cells in the document.
        rows.emplace_back(*this, cells, static_cast<int>(rows.size()) + 1);
    }
}

template <typename T>
T ChartRow::ReadOrDefault(std::string_view column, T (*read)(const Json&, T), std::string_view expected) const {
    const Json& cell = Cell(column);
    // Zero is also a legal value, so the result alone cannot show a fallback. A cell holding 0
    // reads 0 under both defaults and passes; one that follows its default reads 0, then 1, and is
    // reported. For `bool` the two defaults are false and true.
    const T value = read(cell, T{0});
    // A cell has no value of its own if it follows whichever default it is given.
    if (chart->onFallback && value != read(cell, T{1})) {
        NoteFallback(column, expected);
    }
    return value;
}

int ChartRow::Int(std::string_view column) const {
    constexpr std::string_view kExpected = "a 32-bit whole number";
    // A number cut down to 32 bits comes out the same under both defaults, so `ReadOrDefault`
    // cannot notice it. This test reports it first.
    if (chart->onFallback && Cell(column).IsLong()) {
        NoteFallback(column, kExpected);
    }
    return ReadOrDefault(column, GetInt, kExpected);
}

int64_t ChartRow::Long(std::string_view column) const {
    return ReadOrDefault(column, GetLong, "a 64-bit whole number");
}

float ChartRow::Float(std::string_view column) const {
    return ReadOrDefault(column, GetFloat, "a number");
}

double ChartRow::Double(std::string_view column) const {
    return ReadOrDefault(column, GetDouble, "a number");
}

bool ChartRow::Flag(std::string_view column) const {
    return ReadOrDefault(column, GetBoolean, "true or false");
}

DateTime ChartRow::Date(std::string_view column) const {
    const std::string text = Text(column);
    const DateTime date = DateTime::Parse(text);
    // An empty text and "None" in any letter case are accepted ways to write no date; other text
    // that yields no date is reported.
    if (date.IsNone() && !text.empty() && !EqualsIgnoreCase(text, "None")) {
        NoteFallback(column, "a date");
    }
    return date;
}

std::string ChartRow::Text(std::string_view column) const {
    const Json& cell = Cell(column);
    if (cell.IsArray() || cell.IsObject()) {
        NoteFallback(column, "a text");
    }
    return GetString(cell);
}

std::optional<std::string> ChartRow::LanguageText(std::string_view column) const {
    const Json* cell = cells->Find(column);
    // Null has to be caught before `Cell`, which would throw on it. A missing column passes this
    // test and still throws below.
    if (cell && cell->IsNull()) {
        return std::nullopt;
    }
    return GetString(Cell(column), /*replaceNewline=*/true);
}

std::vector<std::string> ChartRow::TextList(std::string_view column) const {
    return SplitStringList(Text(column));
}

template <typename T>
std::vector<T> ChartRow::NumberList(std::string_view column, std::string_view expected) const {
    // The list is parsed from the cell's text, so the chart stores it as a string. A failed parse
    // throws, with the cell's content in the message, instead of giving a default.
    std::optional<std::vector<T>> numbers = ArrayContainer<T>::ParseJsonArray(Text(column));
    if (!numbers) {
        Fail(column, fmt::format("{} is not a list of {}", Cell(column).Dump(), expected));
    }
    return std::move(*numbers);
}

std::vector<int> ChartRow::IntList(std::string_view column) const {
    return NumberList<int>(column, "32-bit whole numbers");
}

std::vector<int64_t> ChartRow::LongList(std::string_view column) const {
    return NumberList<int64_t>(column, "64-bit whole numbers");
}

std::vector<float> ChartRow::FloatList(std::string_view column) const {
    return NumberList<float>(column, "numbers");
}

std::vector<double> ChartRow::DoubleList(std::string_view column) const {
    return NumberList<double>(column, "numbers");
}

ChartFault ChartRow::Fault(std::string_view column, std::string problem) const {
    return {chart->name, number, std::string(column), std::move(problem)};
}

void ChartRow::Fail(std::string_view column, std::string problem) const {
    throw ChartError(Fault(column, std::move(problem)));
}

const Json& ChartRow::Cell(std::string_view column) const {
    const Json* cell = cells->Find(column);
    if (!cell) {
        // `Fail` never returns, so the pointer is not null from here on.
        Fail(column, "is missing");
    }
    if (cell->IsNull()) {
        Fail(column, "is null");
    }
    return *cell;
}

void ChartRow::NoteFallback(std::string_view column, std::string_view expected) const {
    // The message, with its dump of the cell, is built only when somebody listens.
    if (chart->onFallback) {
        chart->onFallback(Fault(column, fmt::format("{} is not {}", Cell(column).Dump(), expected)));
    }
}

} // namespace varnok

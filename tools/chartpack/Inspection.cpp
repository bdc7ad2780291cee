/*
 * Turns charts into rows, tests them against rules, and gathers a ChartFault for each breach. The
 * free functions select, group and split rows; the Inspection methods take the result, so a check
 * is usually a selection handed to a rule. Faults end in Report, which appends to one list, so a
 * broken rule does not stop the rules after it. Words carries the allowed values together with the
 * phrase that completes a message.
 */
#include "tools/chartpack/Inspection.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include <fmt/format.h>

#include "base/Extention_Method.h"
#include "base/Text.h"

namespace varnok::chartpack {
namespace {

Rows Filter(const Rows& rows, std::string_view column, Names values, bool isKept) {
    Rows kept;
    std::ranges::copy_if(rows, std::back_inserter(kept), [&](const ChartRow& row) {
        // One loop serves both Where and Unless: a row passes when its match agrees with isKept.
        // The whole cell is compared, so a cell that holds a list matches only if its full text
        // equals a value.
        return (std::ranges::count(values, row.Text(column)) > 0) == isKept;
    });
    return kept;
}

size_t ListLength(const ChartRow& row, std::string_view column) {
    // The text is tested before it is split, so "None" and a blank cell both count as zero entries
    // and Parallel treats them alike.
    return IsNoneOrEmpty(row.Text(column)) ? 0 : row.TextList(column).size();
}

} // namespace

Words Words::Of(Names names) {
    return Words{.label = fmt::format("one of {}", fmt::join(names, ", "))}.Or(names);
}

Words Words::Or(Names names) const {
    // Works on a copy, so a shared set can be widened for one chart without changing it for the
    // next. The label stays as it was and does not name the added values.
    Words more = *this;
    for (const std::string_view name : names) {
        more.entries.emplace(name);
    }
    return more;
}

Rows Where(const Rows& rows, std::string_view column, Names values) {
    return Filter(rows, column, values, true);
}

Rows Unless(const Rows& rows, std::string_view column, Names values) {
    return Filter(rows, column, values, false);
}

OrderedMap<std::string, Rows> GroupBy(const Rows& rows, std::string_view column) {
    OrderedMap<std::string, Rows> groups;
    for (const ChartRow& row : rows) {
        groups[row.Text(column)].push_back(row);
    }
    return groups;
}

std::vector<std::string> Entries(const ChartRow& row, std::string_view column) {
    // A bracketed cell is read as whole numbers and written back in plain decimal, so its entries
    // can be compared as text with the keys of a column.
    if (!row.Text(column).starts_with('[')) {
        return row.TextList(column);
    }
    std::vector<std::string> entries;
    for (const int64_t number : row.LongList(column)) {
        entries.push_back(std::to_string(number));
    }
    return entries;
}

// Keeps a reference to the sources, which must outlive this object.
Inspection::Inspection(const ChartSources& sources) : sources(sources) {
    for (const auto& [name, document] : sources.charts) {
        readers.try_emplace(name, name, document);
    }
}

Rows Inspection::Chart(std::string_view name) const {
    // An unknown chart name throws std::out_of_range and adds no fault.
    const ChartReader& reader = readers.at(std::string(name));
    return {reader.begin(), reader.end()};
}

Rows Inspection::Charts(Names names) const {
    Rows rows;
    for (const std::string_view name : names) {
        std::ranges::copy(Chart(name), std::back_inserter(rows));
    }
    return rows;
}

Words Inspection::Keys(std::string_view chart, std::string_view column) const {
    Words keys{.label = fmt::format("in {}'s {}", chart, column)};
    for (const ChartRow& row : Chart(chart)) {
        // Takes the cell whole, without splitting lists; the set folds repeated values into one.
        keys.entries.insert(row.Text(column));
    }
    return keys;
}

void Inspection::Expect(bool holds, const ChartRow& row, std::string_view column, std::string problem) {
    if (!holds) {
        Report(row.Fault(column, std::move(problem)));
    }
}

void Inspection::ExpectOfChart(bool holds, std::string_view chart, std::string problem) {
    if (!holds) {
        Report({.chart = std::string(chart), .problem = std::move(problem)});
    }
}

void Inspection::Refer(const Rows& rows, Names columns, const Words& words) {
    for (const ChartRow& row : rows) {
        for (const std::string_view column : columns) {
            for (const std::string& entry : Entries(row, column)) {
                if (!words.entries.contains(entry)) {
                    Report(row.Fault(column, fmt::format("\"{}\" is not {}", entry, words.label)));
                }
            }
        }
    }
}

void Inspection::Require(std::string_view chart, std::string_view column, Names keys) {
    const Words present = Keys(chart, column);
    for (const std::string_view key : keys) {
        if (!present.entries.contains(key)) {
            // No row can be blamed for a missing key, so the fault gives 0 in place of one.
            Report({std::string(chart), 0, std::string(column), fmt::format("the game needs a row \"{}\"", key)});
        }
    }
}

void Inspection::Count(const Rows& rows, std::string_view column, int first) {
    int expected = first;
    for (const ChartRow& row : rows) {
        const int found = row.Int(column);
        Expect(found == expected, row, column, fmt::format("is {} where {} comes next", found, expected));
        // Going on from the value found reports a gap once: with first 1, the values 1, 2, 4, 5
        // give one fault at 4, because 5 is then expected.
        expected = found + 1;
    }
}

void Inspection::Range(const Rows& rows, Names columns, double lowest, double highest) {
    for (const ChartRow& row : rows) {
        for (const std::string_view column : columns) {
            for (const double value : row.DoubleList(column)) {
                if (value < lowest) {
                    Report(row.Fault(column, fmt::format("{} is below {}", value, lowest)));
                } else if (value > highest) {
                    Report(row.Fault(column, fmt::format("{} is above {}", value, highest)));
                }
            }
        }
    }
}

void Inspection::Ordered(const Rows& rows, std::string_view lower, std::string_view upper) {
    for (const ChartRow& row : rows) {
        Expect(row.Double(lower) <= row.Double(upper), row, lower, fmt::format("is above {}", upper));
    }
}

void Inspection::Parallel(const Rows& rows, Names columns) {
    // The first column sets the length for the others, so columns must name at least one.
    const std::string_view first = *columns.begin();
    for (const ChartRow& row : rows) {
        const size_t expected = ListLength(row, first);
        for (const std::string_view column : columns) {
            const size_t found = ListLength(row, column);
            Expect(found == expected, row, column,
                   fmt::format("has {} entries, but {} has {}", found, first, expected));
        }
    }
}

void Inspection::TotalHundred(const Rows& rows, Names columns) {
    constexpr double kRoundingSlack = 0.01;
    double total = 0;
    for (const ChartRow& row : rows) {
        for (const std::string_view column : columns) {
            for (const double value : row.DoubleList(column)) {
                total += value;
            }
        }
    }
    // The total belongs to no single row, so the fault goes to the first, and rows must not be
    // empty. With the slack, three entries of 33.333 pass at 99.999, while a total of 99.9 fails.
    Expect(std::abs(total - 100) < kRoundingSlack, rows.front(), *columns.begin(),
           fmt::format("the chances add up to {:g}, not 100", total));
}

void Inspection::Uniform(const Rows& rows, Names columns) {
    for (const ChartRow& row : rows) {
        for (const std::string_view column : columns) {
            // Compares text, not numbers, so "1" and "1.0" differ.
            Expect(row.Text(column) == rows.front().Text(column), row, column,
                   fmt::format("differs from row {}", rows.front().Number()));
        }
    }
}

} // namespace varnok::chartpack

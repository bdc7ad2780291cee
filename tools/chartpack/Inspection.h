#pragma once

#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tools/chartpack/ChartSources.h"

namespace varnok::chartpack {

using Names = std::initializer_list<std::string_view>;
using Rows = std::vector<ChartRow>;

/// The values that a cell may hold, and what a message calls them.
struct Words {
    static Words Of(Names names);

    Words Or(Names names) const;
    Words OrNone() const { return Or({"None", ""}); }

    std::string label;
    std::set<std::string, std::less<>> entries;
};

/// The rows whose `column` holds one of `values`.
Rows Where(const Rows& rows, std::string_view column, Names values);
/// The rows whose `column` holds none of `values`.
Rows Unless(const Rows& rows, std::string_view column, Names values);
/// The rows by their value in `column`, each group in chart order.
OrderedMap<std::string, Rows> GroupBy(const Rows& rows, std::string_view column);
/// The entries of a cell, read as a list; a single value is a list of one.
std::vector<std::string> Entries(const ChartRow& row, std::string_view column);

/// The charts under examination, the kinds of rule that most checks are made of, and the faults found so far.
class Inspection {
public:
    explicit Inspection(const ChartSources& sources);

    const ChartSources& Sources() const { return sources; }
    Rows Chart(std::string_view name) const;
    Rows Charts(Names names) const;
    /// Every value that stands in a column.
    Words Keys(std::string_view chart, std::string_view column) const;

    void Report(ChartFault fault) { faults.push_back(std::move(fault)); }
    void Expect(bool holds, const ChartRow& row, std::string_view column, std::string problem);
    void ExpectOfChart(bool holds, std::string_view chart, std::string problem);

    /// Every entry in the columns is one of `words`.
    void Refer(const Rows& rows, Names columns, const Words& words);
    /// The chart has a row for each of `keys`.
    void Require(std::string_view chart, std::string_view column, Names keys);
    /// The column counts up from `first` without a gap.
    void Count(const Rows& rows, std::string_view column, int first);
    /// Every entry in the columns is a number from `lowest` to `highest`.
    void Range(const Rows& rows, Names columns, double lowest, double highest = kUnbounded);
    /// In each row, one column is at most the other.
    void Ordered(const Rows& rows, std::string_view lower, std::string_view upper);
    /// In each row, the lists are equally long. "None" and nothing are both the empty list.
    void Parallel(const Rows& rows, Names columns);
    /// The entries of the column, over all the rows, add up to 100.
    void TotalHundred(const Rows& rows, Names columns);
    /// All the rows hold the same in the columns.
    void Uniform(const Rows& rows, Names columns);

    std::vector<ChartFault> faults;

private:
    static constexpr double kUnbounded = 1e300;

    const ChartSources& sources;
    std::map<std::string, ChartReader, std::less<>> readers;
};

} // namespace varnok::chartpack

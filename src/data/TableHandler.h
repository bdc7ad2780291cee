#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>

namespace varnok {

class Json;
struct ChartFault;

/// Hands charts to their loaders, wherever they came from, and counts those that have loaded.
class TableHandler {
public:
    /// The level at which the player holds a legacy; 0 for one that he has no record of.
    using LegacyLevel = std::function<int(int legacyId)>;

    static int TableMaxCount();
    static bool CanLoad(std::string_view tableName);

    /// Reads the built-in messages. A damaged resource is reported, and leaves the messages before the fault.
    static void SetStringDefTable();

    /// Refills the names of the server's draw tables from the return value of its list.
    static void AddBoxList(const Json& returnValue);

    /// Takes the legacies at their top level out of the draw, and turns the weights of one type, or of "All", into
    /// running totals.
    static void UpdateVarnokLegacyRate(std::string_view updateLegacyRateType, const LegacyLevel& levelOf);

    int loadedTableCount() const { return static_cast<int>(m_loadedTables.size()); }
    bool IsLoaded(std::string_view tableName) const { return m_loadedTables.contains(tableName); }

    /// True when the chart's loader completed. A loader that fails is logged and passed to `actLoadFailed`.
    bool SetJsonData(std::string_view tableName, const Json& chart);

    /// Forgets every chart, but not the legacies' draw rates.
    void ResetTable(bool keepStringTables);

    std::function<void(const ChartFault&)> actLoadFailed;

private:
    std::set<std::string_view> m_loadedTables;
};

} // namespace varnok

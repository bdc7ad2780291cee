/*
 * Reads the built charts and their side files into memory as JSON, and later turns a fault's row
 * number back into the place in the sources that the row came from.
 */
#include "tools/chartpack/ChartSources.h"

#include <fmt/format.h>

#include "base/Files.h"
#include "data/Charts.h"

namespace varnok::chartpack {
namespace {

Json ReadJson(const std::filesystem::path& file) {
    try {
        return Json::Parse(ReadFile(file));
    } catch (const JsonError& error) {
        // The parser sees only text, so the file's name is added here, where it is still known.
        throw JsonError(fmt::format("{}: {}", file.string(), error.what()));
    }
}

} // namespace

ChartSources ChartSources::Read(const std::filesystem::path& assets) {
    ChartSources sources{
        .origins = ReadJson(assets / "charts/origins.json"),
        .probabilities = ReadJson(assets / "server/probabilities.json"),
        .rankRewards = ReadJson(assets / "server/rank_rewards.json"),
    };
    for (const ChartInfo& chart : AllCharts()) {
        sources.charts.Add(chart.name, ReadJson(BuiltChartPath(assets, chart.name)));
    }
    sources.charts.Add(kBuiltInMessages, ReadJson(assets / "charts/StringDefTable.json"));
    return sources;
}

std::string ChartSources::Describe(const ChartFault& fault) const {
    const Json* rows = origins.Find(fault.chart);
    const auto row = static_cast<size_t>(fault.row);
    // Rows count from 1, so row 3 reads element 2. Row 0, a row past the end, or a negative one,
    // which the cast makes huge, falls back to the plain description.
    if (!rows || row == 0 || row > rows->Size()) {
        return fault.Describe();
    }
    return fmt::format("{}: {}", (*rows)[row - 1].AsString(), fault.Describe());
}

} // namespace varnok::chartpack

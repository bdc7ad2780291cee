#pragma once

#include <filesystem>
#include <span>
#include <string_view>

#include "data/ChartReader.h"

namespace varnok {

/// A chart as the game, its server and the packer all know it.
struct ChartInfo {
    enum class Archive { Encrypted, Plain };

    std::string_view name;
    void (*load)(const ChartReader& chart) = nullptr;
    Archive archive = Archive::Encrypted;
};

/// Every chart, in the order in which they are listed and loaded.
std::span<const ChartInfo> AllCharts();
const ChartInfo* FindChart(std::string_view name);

/// Where the build leaves a chart's JSON text, whose SHA-256 is the chart's content hash.
std::filesystem::path BuiltChartPath(const std::filesystem::path& assets, std::string_view name);

/// Fills the registries straight from the build's JSON texts, for tests and tools. Throws when a chart fails.
void LoadBuiltCharts();
void LoadBuiltCharts(const std::filesystem::path& assets);

} // namespace varnok

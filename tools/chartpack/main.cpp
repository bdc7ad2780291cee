/*
 * The command line program around the chart checks: it runs one of three commands and turns the
 * result into the exit code. Packing validates the charts and then writes their archives, the
 * asset check looks for pictures and sounds, and the benchmark times two ways of loading. Each
 * command reads the assets folder for itself.
 */
#include <algorithm>
#include <chrono>
#include <map>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "base/Digest.h"
#include "base/Files.h"
#include "base/Paths.h"
#include "data/CDataManager.h"
#include "data/ChartArchive.h"
#include "data/Charts.h"
#include "tools/chartpack/Checks.h"
#include "tools/chartpack/Validator.h"

namespace varnok::chartpack {
namespace {

/// Prints the faults, but only the first few of a column: a wrong formula spoils every row that it makes.
bool PrintFaults(const ChartSources& sources, const std::vector<ChartFault>& faults) {
    constexpr int kShownForAColumn = 3;
    std::map<std::pair<std::string, std::string>, int> seen;
    for (const ChartFault& fault : faults) {
        // A fault with row 0 is printed without being counted, because the left side already
        // decides the condition. Five faults in rows of one column print three lines, while the
        // total below still says 5.
        if (fault.row == 0 || ++seen[{fault.chart, fault.column}] <= kShownForAColumn) {
            fmt::print(stderr, "error: {}\n", sources.Describe(fault));
        }
    }
    if (!faults.empty()) {
        fmt::print(stderr, "Faults in the charts: {}\n", faults.size());
    }
    return faults.empty();
}

void WriteArchives(const std::filesystem::path& assets) {
    const std::filesystem::path shipped = ChartArchive::ShippedFolder(assets);
    const std::filesystem::path content = assets / "charts/content";
    // An archive's path contains the hash of its text, so a changed chart gets a new path.
    // Clearing both folders first keeps archives of earlier texts from staying beside the new
    // ones.
    std::filesystem::remove_all(shipped);
    std::filesystem::remove_all(content);
    for (const ChartInfo& chart : AllCharts()) {
        const std::string text = ReadFile(BuiltChartPath(assets, chart.name));
        // The hash is taken from the text exactly as read. Bench computes it the same way to find
        // the archive again, so both must change together.
        const std::string hash = Sha256Hex(text);
        ChartArchive::SaveChartDataAt(ChartArchive::GetChartSavePath(shipped.string(), chart.name, hash), chart.name,
                                      text, hash);
    }
    std::filesystem::copy(shipped, content, std::filesystem::copy_options::recursive);
}

bool Pack() {
    const ChartSources sources = ChartSources::Read(Paths::Assets());
    // WriteArchives begins by deleting, so it may run only once the charts have no faults.
    if (!PrintFaults(sources, Validate(sources))) {
        return false;
    }
    WriteArchives(Paths::Assets());
    return true;
}

// Does not run Validate first, so faults in the charts' references do not keep the assets from
// being checked.
bool CheckPicturesAndSounds() {
    const ChartSources sources = ChartSources::Read(Paths::Assets());
    Inspection inspection(sources);
    CheckAssets(inspection, Paths::Assets());
    return PrintFaults(sources, inspection.faults);
}

template <typename Load>
double MedianMilliseconds(Load load) {
    // An odd number of runs leaves one in the middle: after sorting, index 5 has five times on
    // either side, and a single slow run hardly matters.
    constexpr size_t kRuns = 11;
    std::vector<double> times;
    while (times.size() < kRuns) {
        // Made anew for each run, before the clock starts, and destroyed after the time is taken,
        // so neither is part of the measurement.
        const CDataManager manager;
        const auto start = std::chrono::steady_clock::now();
        load();
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::ranges::sort(times);
    return times[kRuns / 2];
}

bool Bench() {
    // The hashes are worked out once, ahead of the timing, so that reading and hashing the built
    // texts does not count against the archives.
    std::vector<std::pair<ChartInfo, std::string>> hashes;
    for (const ChartInfo& chart : AllCharts()) {
        hashes.emplace_back(chart, Sha256Hex(ReadFile(BuiltChartPath(Paths::Assets(), chart.name))));
    }
    const auto loadShipped = [&] {
        for (const auto& [chart, hash] : hashes) {
            // The hash is that of the built text, so after a chart changes, pack must run before
            // bench can find its archive.
            const Json document = Json::Parse(ChartArchive::LoadEmbededChartData(chart.name, hash, true).value());
            chart.load(ChartReader(chart.name, document));
        }
    };
    fmt::print("From the JSON texts:       {:.0f} ms\n", MedianMilliseconds([] { LoadBuiltCharts(); }));
    fmt::print("From the shipped archives: {:.0f} ms\n", MedianMilliseconds(loadShipped));
    return true;
}

} // namespace
} // namespace varnok::chartpack

int main(int argc, char** argv) {
    using namespace varnok::chartpack;

    CLI::App app{"Checks and packs the charts in the assets folder beside this program."};
    const CLI::App* pack = app.add_subcommand("pack", "Validate the charts, then write their archives");
    const CLI::App* assets = app.add_subcommand("check-assets", "Look for every picture and sound that a chart names");
    app.add_subcommand("bench", "Time the loading of all the charts");
    app.require_subcommand(1);
    // On a wrong command line or a request for help this macro returns from main, so nothing below
    // runs.
    CLI11_PARSE(app, argc, argv);

    try {
        // Exactly one subcommand is required above, so if it is neither of the first two it must
        // be bench.
        const auto run = pack->parsed() ? Pack : assets->parsed() ? CheckPicturesAndSounds : Bench;
        return run() ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        fmt::print(stderr, "error: {}\n", error.what());
        return EXIT_FAILURE;
    }
}

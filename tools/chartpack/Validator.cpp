/*
 * Turns the chart documents into one list of faults, in two passes over the same sources. The
 * loaders and the checks each run inside their own try block, so a ChartError ends only the chart
 * or check that threw it and joins the list as a fault.
 */
#include "tools/chartpack/Validator.h"

#include "data/ChartRegistries.h"
#include "data/Charts.h"
#include "data/loaders/Loaders.h"
#include "tools/chartpack/Checks.h"

namespace varnok::chartpack {
namespace {

std::vector<ChartFault> RunLoaders(const ChartSources& sources) {
    std::vector<ChartFault> faults;
    const auto report = [&](const ChartFault& fault) { faults.push_back(fault); };
    for (const auto& [name, document] : sources.charts) {
        const auto load = name == kBuiltInMessages ? loaders::SetStringDefTable : FindChart(name)->load;
        try {
            load(ChartReader(name, document, report));
            // Reached only if the loader returned, so a chart that threw gets the thrown fault and
            // not this one too.
            if (document.Size() == 0) {
                report({.chart = name, .problem = "has no rows"});
            }
        } catch (const ChartError& error) {
            report(error.fault);
        }
    }
    return faults;
}

std::vector<ChartFault> RunChecks(const ChartSources& sources) {
    Inspection inspection(sources);
    for (const auto check : {CheckTexts, CheckConfiguration, CheckPassives, CheckStages, CheckEquipment, CheckGrowth,
                             CheckShop, CheckRewards}) {
        try {
            check(inspection);
        } catch (const ChartError& error) {
            // Faults that the check recorded before it threw are kept beside this one.
            inspection.Report(error.fault);
        }
    }
    // A member is not moved by a plain return, so without std::move the list would be copied.
    return std::move(inspection.faults);
}

} // namespace

std::vector<ChartFault> Validate(const ChartSources& sources) {
    ChartRegistries::ClearRegistries();
    std::vector<ChartFault> faults = RunLoaders(sources);
    // Any loader fault holds back the checks, so mending it can bring up faults not listed before.
    if (faults.empty()) {
        faults = RunChecks(sources);
    }
    ChartRegistries::ClearRegistries();
    return faults;
}

} // namespace varnok::chartpack

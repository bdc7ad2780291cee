/*
 * Passes charts to their loaders and remembers which of them completed. The rows go into the
 * static registries, which all handlers share, while the set of loaded names belongs to one
 * handler. `ResetTable` empties both, apart from the tables it carries over. The static methods
 * work on the registries alone, and the legacy rates can be updated only once the legacy stats are
 * loaded.
 */
#include "data/TableHandler.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/Files.h"
#include "base/JsonValueExtention.h"
#include "base/Log.h"
#include "base/Paths.h"
#include "data/CDataManager.h"
#include "data/Charts.h"
#include "data/loaders/Loaders.h"

namespace varnok {
namespace {

// Weights of 10, 30 and 60 become 10, 40 and 100. The weights are read from the stat table each
// time and the sum starts at 0, so a second run gives the same totals instead of adding to the old
// ones.
void AccumulateRates(std::vector<VarnokLegacyRate>& rates) {
    std::ranges::stable_sort(rates, {}, &VarnokLegacyRate::varnokLegacyResultRate);
    int total = 0;
    for (VarnokLegacyRate& rate : rates) {
        total += CDataManager::dicVarnokLegacyStatTable.At(rate.varnokLegacyId).legacyPercent;
        rate.varnokLegacyResultRate = total;
    }
}

} // namespace

int TableHandler::TableMaxCount() {
    return static_cast<int>(AllCharts().size());
}

bool TableHandler::CanLoad(std::string_view tableName) {
    return FindChart(tableName) != nullptr;
}

void TableHandler::SetStringDefTable() {
    try {
        const Json document = Json::Parse(ReadFile(Paths::Assets() / "charts/StringDefTable.json"));
        loaders::SetStringDefTable(ChartReader("StringDefTable", document));
    } catch (const std::runtime_error& error) {
        ReportError(fmt::format("The built-in messages cannot be read: {}", error.what()));
    }
}

void TableHandler::AddBoxList(const Json& returnValue) {
    // Cleared first, so that names gone from the server's new list do not linger.
    CDataManager::dicProbabilityBoxList.Clear();
    for (const Json& row : returnValue["rows"].Elements()) {
        if (row.Contains("probabilityName")) {
            const std::string name = GetString(row["probabilityName"]);
            CDataManager::dicProbabilityBoxList.Set(name, name);
        }
    }
}

void TableHandler::UpdateVarnokLegacyRate(std::string_view updateLegacyRateType, const LegacyLevel& levelOf) {
    const auto isAtTopLevel = [&](const VarnokLegacyRate& rate) {
        const int id = rate.varnokLegacyId;
        // With a top level of 10, a legacy at 10 leaves the draw and one at 9 stays.
        return levelOf(id) >= CDataManager::dicVarnokLegacyStatTable.At(id).legacyMaxLevel;
    };
    for (auto& [type, rates] : CDataManager::dicVarnokLegacyRateTable) {
        // Entries are erased in every type, whichever was asked for, and a list that lost one must
        // be summed again. If 30 leaves the totals 10, 40 and 100, the last entry would span 90
        // instead of 60; the new totals are 10 and 70.
        const bool lostAnEntry = std::erase_if(rates, isAtTopLevel) > 0;
        if (lostAnEntry || updateLegacyRateType == "All" || updateLegacyRateType == type) {
            AccumulateRates(rates);
        }
    }
}

bool TableHandler::SetJsonData(std::string_view tableName, const Json& chart) {
    const ChartInfo* info = FindChart(tableName);
    if (!info) {
        return false;
    }
    try {
        info->load(ChartReader(info->name, chart));
    } catch (const ChartError& error) {
        LogWarning(fmt::format("A chart failed to load: {}", error.what()));
        if (actLoadFailed) {
            actLoadFailed(error.fault);
        }
        return false;
    }
    // The set holds views, so it must take the name from the static chart list and not the
    // caller's, which may be gone later. Loading a chart again does not raise the count.
    m_loadedTables.insert(info->name);
    return true;
}

void TableHandler::ResetTable(bool keepStringTables) {
    // These have to be moved out before `ClearRegistries`, which would empty them.
    auto legacyRates = std::move(CDataManager::dicVarnokLegacyRateTable);
    auto texts = std::move(CDataManager::dicStringTable);
    auto numberedTexts = std::move(CDataManager::dicStringExTable);
    auto messages = std::move(CDataManager::dicStringDefTable);

    CDataManager::ClearRegistries();
    // Also forgets the string charts when their rows are kept, so `IsLoaded` is false for them
    // until they load again.
    m_loadedTables.clear();

    CDataManager::dicVarnokLegacyRateTable = std::move(legacyRates);
    if (keepStringTables) {
        CDataManager::dicStringTable = std::move(texts);
        CDataManager::dicStringExTable = std::move(numberedTexts);
        CDataManager::dicStringDefTable = std::move(messages);
    }
}

} // namespace varnok

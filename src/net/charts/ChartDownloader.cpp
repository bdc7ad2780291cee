/*
 * Walks the server's chart list after a login and loads its entries one after another into the
 * data manager's tables. The reply to the list request starts DownloadTableData, which tries
 * LoadLocalCopy first and then DownloadChartContents, which itself falls back to
 * FetchFromGameServer. Both network sources end in LoadAndCache, so what they bring is there for
 * the cache lookup of a later walk. A chart that no source had does not break off the walk:
 * ReportFirstMissingChart looks for gaps once the list is done.
 */
#include "net/charts/ChartDownloader.h"

#include "base/CommonExtention.h"
#include "base/JsonValueExtention.h"
#include "base/Log.h"
#include "core/popups/CPopupManager.h"
#include "core/popups/ServerEventPopup.h"
#include "data/CDataManager.h"
#include "data/ChartArchive.h"
#include "data/Charts.h"
#include "data/TextIds.h"
#include "engine/Engine.h"
#include "engine/services/HttpClient.h"
#include "net/Backend.h"
#include "net/Transport.h"
#include "net/ZRNetManager.h"
#include "net/charts/ServerDraws.h"

namespace varnok {
namespace {

/// Of game time, so that the walk stands still behind a failure notice.
constexpr float kPauseSeconds = 0.01f;

TableHandler& Tables() {
    return CDataManager::Instance()->tableHandler();
}

void ShowChartFailure(std::string_view chartName) {
    if (CPopupManager* popups = CPopupManager::FindInstance()) {
        popups->OpenServerPopup().SetClosingNotice(
            Format("{0} ({1})", CDataManager::GetStrDefTableLocale(BuiltinId::RequestFailed), chartName),
            [] { Engine::Instance().Quit(); });
    }
    // Stands outside the check, so that the game halts even when there is no popup manager to show
    // the notice.
    Engine::Instance().SetTimeScale(0);
}

// Goes through the charts the game knows, not the server's list, so a chart that the server left
// out is caught too. With three missing, only the first is logged and shown.
void ReportFirstMissingChart() {
    for (const ChartInfo& chart : AllCharts()) {
        if (!Tables().IsLoaded(chart.name)) {
            LogWarning(Format("No source had the chart {0}", chart.name));
            ShowChartFailure(chart.name);
            return;
        }
    }
}

// Gives nothing both for a missing text and for one that is not JSON, so callers treat the two
// alike.
std::optional<Json> ParseChart(const std::optional<std::string>& text) {
    return text ? Json::TryParse(TrimWithZeroWidth(*text)) : std::nullopt;
}

Future<HttpResponse> GetArchive(std::string_view chartName, std::string_view hash) {
    const Future<HttpResponse> response;
    Engine::Instance().Http().Get(ChartArchive::GetChartSavePath(ZRNetManager::CDN_URL() + "info/", chartName, hash),
                                  ZRNetManager::DEFAULT_TIMEOUT_GET, response.Setter());
    return response;
}

} // namespace

void ChartDownloader::DownloadTable() {
    // Set before anything is loaded, so that a fault in the first chart already reaches the
    // player.
    Tables().actLoadFailed = [](const ChartFault& fault) { ShowChartFailure(fault.chart); };
    Backend::Chart.GetChartList(WhileAlive([this](const BackendReturnObject& reply) {
        // Only a list that comes as a text promises real hashes. Ask before reading it, which changes the answer.
        const bool needHashCheck = !reply.HasRows();
        Start(DownloadTableData(ReadList(reply), needHashCheck));
    }));
    GetProbabilityBoxList();
}

std::vector<ChartDownloader::ListedChart> ChartDownloader::ReadList(const BackendReturnObject& reply) {
    // Anything but an array gives an empty list; the walk then loads nothing and goes straight to
    // ReportFirstMissingChart.
    const Json* list = reply.HasRows() ? reply.Rows() : FindReturnValue(reply);
    std::vector<ListedChart> charts;
    if (list && list->IsArray()) {
        for (const Json& element : list->Elements()) {
            charts.push_back({SafeGetString(element, "chartName"), SafeGetString(element, "data")});
        }
    }
    return charts;
}

// The list is taken by value because the coroutine outlives the callback that starts it; a
// reference would dangle after the first pause.
Routine ChartDownloader::DownloadTableData(std::vector<ListedChart> charts, bool needHashCheck) {
    co_await Seconds(kPauseSeconds);
    for (const ListedChart& chart : charts) {
        if (!TableHandler::CanLoad(chart.name)) {
            continue;
        }
        if (!LoadLocalCopy(chart, needHashCheck)) {
            co_await DownloadChartContents(chart);
        }
        co_await Seconds(kPauseSeconds);
    }
    ReportFirstMissingChart();
}

bool ChartDownloader::LoadLocalCopy(const ListedChart& chart, bool needHashCheck) {
    const auto shipped = ParseChart(ChartArchive::LoadEmbededChartData(chart.name, chart.hash, needHashCheck));
    // A shipped copy that parses but that the tables refuse counts as a miss, and the cache is
    // tried next.
    if (shipped && Tables().SetJsonData(chart.name, *shipped)) {
        return true;
    }
    const auto cached = ParseChart(ChartArchive::LoadCachedChartData(chart.name, chart.hash, needHashCheck));
    if (!cached) {
        ChartArchive::DeleteCachedChartData(chart.name, chart.hash);
    }
    return cached && Tables().SetJsonData(chart.name, *cached);
}

Routine ChartDownloader::DownloadChartContents(ListedChart chart) {
    const HttpResponse response = co_await GetArchive(chart.name, chart.hash);
    const std::optional<std::string> text =
        response.Succeeded() ? ChartArchive::UnzipChartData(chart.name, chart.hash, response.body) : std::nullopt;
    // A failed response, an archive that yields no text and a text that the tables refuse all lead
    // to the game server.
    if (!text || !LoadAndCache(chart, *text)) {
        co_await FetchFromGameServer(chart);
    }
}

Routine ChartDownloader::FetchFromGameServer(ListedChart chart) {
    const BackendReturnObject reply = co_await Backend::Chart.GetChartContents(chart.name, nullptr);
    // Rows are turned back into text so that both forms of reply take the same path. The result is
    // dropped because no source is left to try; ReportFirstMissingChart finds the gap.
    LoadAndCache(chart, reply.HasRows() ? reply.Rows()->Dump() : reply.GetReturnValue().value_or(""));
}

bool ChartDownloader::LoadAndCache(const ListedChart& chart, const std::string& text) {
    const std::optional<Json> rows = ParseChart(text);
    // The tables take the rows before the cache is written, so a text that they refuse is never
    // stored.
    if (!rows || !Tables().SetJsonData(chart.name, *rows)) {
        return false;
    }
    try {
        ChartArchive::SaveChartDataAtCache(chart.name, text, chart.hash);
    } catch (const std::runtime_error& error) {
        // The chart is already in the tables by now, so a failed write is only logged and still
        // counts as success.
        LogWarning(Format("The chart {0} was not cached: {1}", chart.name, error.what()));
    }
    return true;
}

} // namespace varnok

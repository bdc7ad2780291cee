#include "data/Charts.h"
#include "server/commands/Commands.h"

namespace varnok::server {

ReturnValue GetServerTime(Call& call) {
    return Json::Object({{"utcTime", ToIsoText(call.now)}});
}

ReturnValue ListCharts(Call& call) {
    Json list = Json::Array();
    for (const ChartInfo& chart : AllCharts()) {
        const std::string& hash = call.catalogue.ChartFileHashes().find(chart.name)->second;
        list.Add(Json::Object({{"chartName", chart.name}, {"data", hash}}));
    }
    // As a text, which tells the client to check its own copies against the hashes.
    return Json(list.Dump());
}

ReturnValue GetChartContents(Call& call) {
    // Only a chart of the list is read, so that the name never reaches the file system as it came.
    const Catalogue::ChartHashes& charts = call.catalogue.ChartFileHashes();
    const auto chart = charts.find(call.fields.Text("file"));
    if (chart == charts.end()) {
        throw Refusal(StatusCode::NotFound, "Unknown chart");
    }
    return Json(Catalogue::ReadChartFile(chart->first));
}

ReturnValue ListCards(Call& call) {
    Json rows = Json::Array();
    for (const auto& [name, table] : call.catalogue.AllDrawTables()) {
        rows.Add(Json::Object({{"probabilityName", name}}));
    }
    return RowsValue(std::move(rows));
}

ReturnValue DrawFromCard(Call& call) {
    const int64_t count = call.fields.Integer("count", 1, DrawTable::kMaxDraws);
    const Catalogue::DrawTables& tables = call.catalogue.AllDrawTables();
    const auto table = tables.find(call.fields.Text("CardFileID"));
    if (table == tables.end()) {
        throw Refusal(StatusCode::NotFound, "Unknown card");
    }
    Json elements = Json::Array();
    for (int64_t i = 0; i < count; ++i) {
        elements.Add(Json::Object({{"DropBox_Id", table->second.Draw(call.random)}}));
    }
    return Json::Object({{"elements", elements}});
}

} // namespace varnok::server

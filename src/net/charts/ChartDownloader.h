#pragma once

#include <string>
#include <vector>

#include "engine/Object.h"

namespace varnok {

class BackendReturnObject;

/// Fills the chart registries after a login, one chart a frame, each from the first source that has it: the shipped
/// copy, the cache, the content server, the game server. A chart that cannot be had stops the game with a notice.
class ChartDownloader : public Object {
public:
    /// Asks for the chart list and the server's draw tables, and returns. The data manager counts what has loaded.
    void DownloadTable();

private:
    /// An entry of the server's list.
    struct ListedChart {
        std::string name;
        std::string hash;
    };

    static std::vector<ListedChart> ReadList(const BackendReturnObject& reply);
    static Routine DownloadTableData(std::vector<ListedChart> charts, bool needHashCheck);
    static bool LoadLocalCopy(const ListedChart& chart, bool needHashCheck);
    static Routine DownloadChartContents(ListedChart chart);
    static Routine FetchFromGameServer(ListedChart chart);
    static bool LoadAndCache(const ListedChart& chart, const std::string& text);
};

} // namespace varnok

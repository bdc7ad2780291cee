/*
 * Runs the whole chart download and checks where a chart that is newer than the shipped copy comes
 * from: the cache, then the content server, then the game server. A test fills answers, keyed by
 * source, and a source without an entry reaches the real server. Download starts from empty tables
 * and returns the sources asked, so calling it twice shows what the first run left in the cache.
 */
#include "base/Digest.h"
#include "data/ChartArchive.h"
#include "net/charts/ChartDownloader.h"
#include "tests/net/NetTest.h"

namespace varnok {
namespace {

using testing::ElementsAre;

// Has to leave room for all 61 tables that ExpectEveryChart counts.
constexpr int kFramesForEveryChart = 70;

/// The server's list names a newer "Coin" chart than the game ships with, once a test has called ListNewerChart.
class ChartDownload : public NetTest {
protected:
    ChartDownload() {
        engine.Http().interceptor = [this](const HttpRequest& request) {
            const auto found = answers.find(SourceOf(request));
            return found == answers.end() ? HttpInterception() : HttpInterception::Answer(found->second);
        };
    }

    // Content server downloads are the GET requests; calls to the game server carry their name in
    // the form.
    static std::string SourceOf(const HttpRequest& request) {
        return request.method == HttpMethod::Get ? "content server" : request.Field("request");
    }

    // Gives the "Coin" entry the hash of newerText and adds a chart that the game does not know,
    // which must not disturb the download.
    Json ListWithNewerChart() {
        Json list = *Backend::Chart.GetChartList().GetReturnValuetoJSON();
        for (Json& entry : list.Elements()) {
            if (entry["chartName"] == "Coin") {
                entry.Set("data", hash);
            }
        }
        return list.Add(Json::Object({{"chartName", "OfALaterVersion"}, {"data", "0"}}));
    }

    // The right side is evaluated first, so the real server still supplies the list. An entry made
    // beforehand would be served in its place.
    void ListNewerChart() { answers["DB_CHART_LIST"] = Success(ListWithNewerChart().Dump()); }

    // The archive is filed under the hash of newerText whatever the text is, which lets tests
    // build one whose content does not match its name.
    std::string ArchiveOf(const std::string& text) const {
        const TemporaryFolder folder;
        ChartArchive::SaveChartDataAt(folder.Path() / "archive", "Coin", text, hash);
        return ReadFile(folder.Path() / "archive");
    }

    /// The sources that were asked after the two lists.
    std::vector<std::string> Download() {
        data.tableHandler().ResetTable(false);
        TableHandler::SetStringDefTable();
        engine.Scene().Add<ChartDownloader>().DownloadTable();
        // The two list requests have already gone out by now, so only requests for charts remain
        // to be counted.
        sent.clear();
        Play(kFramesForEveryChart);
        std::vector<std::string> sources;
        std::ranges::transform(sent, std::back_inserter(sources), SourceOf);
        return sources;
    }

    void ExpectEveryChart() {
        EXPECT_EQ(data.loadedTableCount(), 61);
        EXPECT_EQ(Notice(), "");
    }

    // The added space changes the hash but not the JSON, so the loader still accepts the chart.
    // The next two members are built from this one and must stay below it.
    const std::string newerText = ReadFile(BuiltChartPath(Paths::Assets(), "Coin")) + " ";
    const std::string hash = Sha256Hex(newerText);
    const std::filesystem::path cacheFile = ChartArchive::GetChartSavePath(Paths::Cache().string(), "Coin", hash);
    std::map<std::string, std::string> answers;
};

TEST_F(ChartDownload, TheShippedCopiesServeWithoutADownload) {
    EXPECT_THAT(Download(), ElementsAre());
    ExpectEveryChart();
    EXPECT_FALSE(CDataManager::dicProbabilityBoxList.empty());
}

TEST_F(ChartDownload, ANewerChartComesFromTheContentServerOnceAndThenFromTheCache) {
    ListNewerChart();
    answers["content server"] = ArchiveOf(newerText);

    EXPECT_THAT(Download(), ElementsAre("content server"));
    EXPECT_EQ(sent.back().url, guest.companion.Address() + "/tq/service/info/chart/" + cacheFile.filename().string());
    ExpectEveryChart();

    EXPECT_THAT(Download(), ElementsAre());
    ExpectEveryChart();
}

TEST_F(ChartDownload, ADamagedCacheIsReplaced) {
    ListNewerChart();
    answers["content server"] = ArchiveOf(newerText);
    // One file is no archive at all; the other opens well, but its text has a line break too many
    // for the hash. The second round overwrites the good copy that the first one cached.
    for (const std::string& damaged : {std::string("no archive"), ArchiveOf(newerText + "\n")}) {
        WriteFileAtomically(cacheFile, damaged);

        EXPECT_THAT(Download(), ElementsAre("content server"));
        ExpectEveryChart();
        EXPECT_EQ(ChartArchive::LoadCachedChartData("Coin", hash, true), newerText);
    }
}

TEST_F(ChartDownload, TheGameServerServesWhenTheContentServerCannot) {
    ListNewerChart();
    EXPECT_THAT(Download(), ElementsAre("content server", "DB_CHART_CONTENTS"));
    ExpectEveryChart();
    // Proves that the game server's copy was cached too, and clears it so that the next round has
    // to ask again.
    EXPECT_TRUE(std::filesystem::remove(cacheFile));

    for (const std::string& useless : {std::string("no archive"), ArchiveOf(""), ArchiveOf("no JSON")}) {
        answers["content server"] = useless;
        EXPECT_THAT(Download(), ElementsAre("content server", "DB_CHART_CONTENTS"));
        ExpectEveryChart();
        EXPECT_TRUE(std::filesystem::remove(cacheFile));
    }
}

TEST_F(ChartDownload, ACacheThatCannotBeWrittenDoesNoHarm) {
    ListNewerChart();
    // With a file where the cache folder belongs, no chart can be stored, yet each must still
    // load.
    WriteFileAtomically(cacheFile.parent_path(), "a file in the folder's place");

    Download();
    ExpectEveryChart();
}

TEST_F(ChartDownload, AListOfRowsTrustsTheCacheUnlessItHoldsNoJson) {
    answers["DB_CHART_LIST"] = Success(Json::Object({{"rows", ListWithNewerChart()}}));
    // The text does not match the listed hash, but with a list in this form it is used without a
    // request.
    WriteFileAtomically(cacheFile, ArchiveOf(newerText + "\n"));
    EXPECT_THAT(Download(), ElementsAre());
    ExpectEveryChart();

    WriteFileAtomically(cacheFile, ArchiveOf("no JSON"));
    answers["DB_CHART_CONTENTS"] = Success("no JSON either");
    EXPECT_THAT(Download(), ElementsAre("content server", "DB_CHART_CONTENTS"));
    EXPECT_FALSE(std::filesystem::exists(cacheFile));
    // One short of 61: only "Coin" is missing, and the walk went on past it.
    EXPECT_EQ(data.loadedTableCount(), 60);
    EXPECT_EQ(Notice(), Message(9) + " (Coin)");
}

TEST_F(ChartDownload, AListOfNonsenseEndsInANoticeRatherThanAnEndlessWait) {
    answers["DB_CHART_LIST"] = Success("<html>");
    Download();
    EXPECT_EQ(Notice(), Message(9) + " (String)");
}

TEST_F(ChartDownload, AChartThatItsLoaderRejectsStopsTheWalkAndQuits) {
    ListNewerChart();
    // Proper JSON with a column that the loader does not accept. Unlike a chart without JSON, this
    // ends the walk, with two tables loaded, and the rejected text must not stay in the cache.
    answers["DB_CHART_CONTENTS"] = Success(R"([{"Wrong":1}])");

    Download();
    EXPECT_EQ(data.loadedTableCount(), 2);
    EXPECT_FALSE(std::filesystem::exists(cacheFile));
    EXPECT_EQ(Notice(), Message(9) + " (Coin)");

    screen.Tap("okButton");
    Step();
    EXPECT_TRUE(engine.HasQuit());
}

} // namespace
} // namespace varnok

/*
 * Checks the zip archives that hold chart texts, both those shipped with the assets and those
 * cached for the user. File name and password are derived from the chart's name, the hash of its
 * text and a tag from the settings, so the tests build the same values to find and open an
 * archive. The shipped ones are also read with the external 7z program, which must be installed
 * for that test to pass.
 */
#include <cstdio>

#include <fmt/format.h>

#include "base/Digest.h"
#include "base/Settings.h"
#include "base/ZipUtil.h"
#include "data/ChartArchive.h"
#include "tests/data/DataTest.h"

namespace varnok {
namespace {

using namespace ChartArchive;

class ChartArchives : public DataTest {
protected:
    ChartArchives() { Paths::SetUserRoot(home.Path()); }
    // The body runs before `home` is destroyed, so the user root no longer points at the folder
    // when that is removed.
    ~ChartArchives() override { Paths::SetUserRoot({}); }

    static std::filesystem::path Cached(std::string_view chart, std::string_view hash) {
        return GetChartSavePath(Paths::Cache().string(), chart, hash);
    }

    TemporaryFolder home;
};

TEST_F(ChartArchives, EveryShippedChartPassesItsHashCheckAndLoads) {
    for (const ChartInfo& chart : AllCharts()) {
        // The hash is taken over the chart's JSON text, not over the archive's bytes, so packing
        // the same text again does not change it.
        const std::string hash = Sha256Hex(ReadFile(BuiltChartPath(Paths::Assets(), chart.name)));
        const std::optional<std::string> text = LoadEmbededChartData(chart.name, hash, true);
        ASSERT_TRUE(text) << chart.name;
        EXPECT_TRUE(data.tableHandler().SetJsonData(chart.name, Json::Parse(*text)));
    }
    // This number has to follow whenever a chart is added or removed.
    EXPECT_EQ(data.loadedTableCount(), 61);
}

/// What another zip reader takes out of an archive, or nothing when it refuses the archive or its password.
std::optional<std::string> ExtractWithSevenZip(const std::filesystem::path& archive, const std::string& password) {
    // The switches send the entry to standard output and silence 7z's own messages, so the pipe
    // carries nothing but the entry's bytes.
    const std::string command =
        fmt::format("7z e -so -bd -bso0 -bse0 -p'{}' '{}' 2>/dev/null", password, archive.string());
    std::FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) {
        return std::nullopt;
    }
    std::string output;
    char buffer[4096];
    for (size_t count = 0; (count = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
        // Appends by count and not as a C string, so zero bytes in the entry would be kept.
        output.append(buffer, count);
    }
    // The exit status is known only after closing the pipe. A refused password gives a failure
    // status, and whatever was read until then is dropped.
    return ::pclose(pipe) == 0 ? std::optional(output) : std::nullopt;
}

TEST_F(ChartArchives, AnotherZipReaderOpensEveryShippedChartWithItsPassword) {
    const std::filesystem::path shipped = ShippedFolder(Paths::Assets());
    const Settings& settings = Settings::Get();
    for (const ChartInfo& chart : AllCharts()) {
        const std::string text = ReadFile(BuiltChartPath(Paths::Assets(), chart.name));
        const std::string hash = Sha256Hex(text);
        // Only charts that need encryption get a password, made of name, hash and tag joined by
        // dots; the others are read with an empty one.
        const std::string password =
            IsNeedToEncrypt(chart.name) ? fmt::format("{}.{}.{}", chart.name, hash, settings.encryptedChartTag) : "";
        const std::optional<std::string> extracted =
            ExtractWithSevenZip(GetChartSavePath(shipped.string(), chart.name, hash), password);
        // An extraction that failed holds no value and so never equals the text. On a mismatch
        // this form prints the name and the password's length instead of two whole charts.
        EXPECT_TRUE(extracted == text) << chart.name << ", a password of " << password.size() << " characters";
    }
}

TEST_F(ChartArchives, NamesAndPasswordsComeFromTheTagsInTheSettings) {
    const Settings& settings = Settings::Get();
    // A trailing slash on the folder makes no difference to the path. String takes the plain tag
    // and Stage the encrypted one.
    EXPECT_EQ(GetChartSavePath("info/", "String", "h"),
              "info/chart/" + Sha256Hex("CHART_TABLE_String_h_" + settings.plainChartTag));
    EXPECT_EQ(GetChartSavePath("info", "Stage", "h"),
              "info/chart/" + Sha256Hex("CHART_TABLE_Stage_h_" + settings.encryptedChartTag));

    SaveChartDataAtCache("String", "[1]", "h");
    SaveChartDataAtCache("Stage", "[2]", "h");
    // The entry inside the archive is named by the bare hash, while the file itself is named by a
    // digest that includes the tag.
    EXPECT_EQ(ZipUtil::ReadZipEntry(Cached("String", "h"), "h", ""), "[1]");
    EXPECT_EQ(ZipUtil::ReadZipEntry(Cached("Stage", "h"), "h", "Stage.h." + settings.encryptedChartTag), "[2]");
    EXPECT_THROW(ZipUtil::ReadZipEntry(Cached("Stage", "h"), "h", ""), ZipError);
}

TEST_F(ChartArchives, ACachedCopyIsDeletedOnlyWhenItFailsTheCheckAskedFor) {
    SaveChartDataAtCache("Stage", "[]", "stale");
    // "stale" is not the hash of "[]", but without the check the text is still returned and the
    // file stays. This has to come before the checked load, which deletes it.
    EXPECT_EQ(LoadCachedChartData("Stage", "stale", false), "[]");
    EXPECT_EQ(LoadCachedChartData("Stage", "stale", true), std::nullopt);
    EXPECT_FALSE(std::filesystem::exists(Cached("Stage", "stale")));
}

TEST_F(ChartArchives, ACopyWithoutItsTextIsDeletedEvenWithTheHashCheckOff) {
    // Three kinds of damage: a valid archive whose entry has another name, bytes that are no
    // archive, and an empty file.
    for (const std::string& bytes :
         {ZipUtil::MakeZip("another entry", "[]", ""), std::string("no archive"), std::string()}) {
        WriteFileAtomically(Cached("String", "h"), bytes);
        EXPECT_EQ(LoadCachedChartData("String", "h", false), std::nullopt);
        EXPECT_FALSE(std::filesystem::exists(Cached("String", "h")));
    }
}

} // namespace
} // namespace varnok

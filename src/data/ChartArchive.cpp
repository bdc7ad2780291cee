/*
 * Stores and reads charts as zip archives, in the cache and in the shipped folder. The chart's
 * name, its content hash and a tag from the settings together give the file name, and for an
 * encrypted chart the password too. Reading and writing build both in the same way, so a chart is
 * found and opened only with the name and hash it was saved under. A load goes from file to bytes
 * to unzipped text, and a failure at any of these stages comes out as no text.
 */
#include "data/ChartArchive.h"

#include <fmt/format.h>

#include "base/Digest.h"
#include "base/Files.h"
#include "base/Paths.h"
#include "base/Settings.h"
#include "base/ZipUtil.h"
#include "data/Charts.h"

namespace varnok::ChartArchive {
namespace {

std::string Password(std::string_view chartName, std::string_view hash) {
    if (!IsNeedToEncrypt(chartName)) {
        return {};
    }
    return fmt::format("{}.{}.{}", chartName, hash, Settings::Get().encryptedChartTag);
}

std::filesystem::path CachePath(std::string_view chartName, std::string_view hash) {
    return GetChartSavePath(Paths::Cache().string(), chartName, hash);
}

} // namespace

bool IsNeedToEncrypt(std::string_view chartName) {
    const ChartInfo* chart = FindChart(chartName);
    // A chart that is not listed counts as encrypted, so a plain one has to be registered as such
    // before it is saved or read.
    return !chart || chart->archive == ChartInfo::Archive::Encrypted;
}

std::string GetChartSavePath(std::string_view folder, std::string_view chartName, std::string_view hash) {
    const Settings& settings = Settings::Get();
    const std::string& tag = IsNeedToEncrypt(chartName) ? settings.encryptedChartTag : settings.plainChartTag;
    // The tag is part of the hashed name, so changing it in the settings makes files saved earlier
    // impossible to find, even with the same chart and hash.
    const std::string name = Sha256Hex(fmt::format("CHART_TABLE_{}_{}_{}", chartName, hash, tag));
    // A folder given as "a" or as "a/" leads to the same path, "a/chart/" and the name.
    return fmt::format("{}{}chart/{}", folder, folder.ends_with('/') ? "" : "/", name);
}

std::filesystem::path ShippedFolder(const std::filesystem::path& assets) {
    return assets / "charts/shipped";
}

std::optional<std::string> UnzipChartData(std::string_view chartName, std::string_view hash, std::string_view bytes) {
    if (bytes.empty()) {
        return std::nullopt;
    }
    try {
        return ZipUtil::ReadZipEntry(bytes, hash, Password(chartName, hash));
    } catch (const ZipError&) {
        return std::nullopt;
    }
}

std::optional<std::string> LoadChartData(const std::filesystem::path& folder, std::string_view chartName,
                                         std::string_view hash, bool needHashCheck) {
    // A missing file becomes empty bytes, which UnzipChartData answers with none, so it needs no
    // branch of its own.
    const std::string bytes = TryReadFile(GetChartSavePath(folder.string(), chartName, hash)).value_or("");
    std::optional<std::string> text = UnzipChartData(chartName, hash, bytes);
    // The hash is that of the unzipped text, not of the archive. The comparison comes last, so a
    // text that is missing or empty is never hashed.
    if (!text || text->empty() || (needHashCheck && Sha256Hex(*text) != hash)) {
        return std::nullopt;
    }
    return text;
}

std::optional<std::string> LoadEmbededChartData(std::string_view chartName, std::string_view hash, bool needHashCheck) {
    return LoadChartData(ShippedFolder(Paths::Assets()), chartName, hash, needHashCheck);
}

std::optional<std::string> LoadCachedChartData(std::string_view chartName, std::string_view hash, bool needHashCheck) {
    std::optional<std::string> text = LoadChartData(Paths::Cache(), chartName, hash, needHashCheck);
    // A failed hash check deletes the file as well. Since the hash is part of the file name,
    // cached copies of the chart's other versions stay.
    if (!text) {
        DeleteCachedChartData(chartName, hash);
    }
    return text;
}

void DeleteCachedChartData(std::string_view chartName, std::string_view hash) {
    std::error_code ignored;
    // With an error code passed in, a failed removal does not throw, and a file that was not there
    // is no error at all.
    std::filesystem::remove(CachePath(chartName, hash), ignored);
}

void SaveChartDataAtCache(std::string_view chartName, std::string_view text, std::string_view hash) {
    SaveChartDataAt(CachePath(chartName, hash), chartName, text, hash);
}

void SaveChartDataAt(const std::filesystem::path& path, std::string_view chartName, std::string_view text,
                     std::string_view hash) {
    // The entry inside the archive is named after the hash, which is how UnzipChartData finds it.
    // The hash is taken as given and not compared with the text, so the caller must pass a
    // matching pair.
    ZipUtil::WriteZipFile(path, hash, text, Password(chartName, hash));
}

} // namespace varnok::ChartArchive

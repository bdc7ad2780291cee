#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// A chart travels and rests as a zip archive of one entry. Its name and password depend on its content hash, so each
/// version of a chart is a file of its own.
namespace varnok::ChartArchive {

bool IsNeedToEncrypt(std::string_view chartName);

/// `folder`/chart/ and the archive's name. The folder may be an address.
std::string GetChartSavePath(std::string_view folder, std::string_view chartName, std::string_view hash);

/// The folder of the copies that ship with the game.
std::filesystem::path ShippedFolder(const std::filesystem::path& assets);

/// None for anything unreadable, and the empty text for an archive that lacks the entry.
std::optional<std::string> UnzipChartData(std::string_view chartName, std::string_view hash, std::string_view bytes);

/// None when the file is missing, unreadable or without text, or fails the hash check.
std::optional<std::string> LoadChartData(const std::filesystem::path& folder, std::string_view chartName,
                                         std::string_view hash, bool needHashCheck);
std::optional<std::string> LoadEmbededChartData(std::string_view chartName, std::string_view hash, bool needHashCheck);
/// Also deletes a copy that does not load.
std::optional<std::string> LoadCachedChartData(std::string_view chartName, std::string_view hash, bool needHashCheck);
void DeleteCachedChartData(std::string_view chartName, std::string_view hash);

// These throw when the file cannot be written.
void SaveChartDataAtCache(std::string_view chartName, std::string_view text, std::string_view hash);
void SaveChartDataAt(const std::filesystem::path& path, std::string_view chartName, std::string_view text,
                     std::string_view hash);

} // namespace varnok::ChartArchive

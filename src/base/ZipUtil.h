#pragma once

#include <concepts>
#include <filesystem>
#include <iosfwd>
#include <stdexcept>
#include <string>
#include <string_view>

#include "base/Files.h"

namespace varnok {

/// Not an archive, a wrong or missing password, or damaged data.
class ZipError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Zip archives of one text entry. An empty password means no encryption.
namespace ZipUtil {

enum class AESKeySize { None = 0, AES128 = 128, AES256 = 256 };
enum class CompressionMethod { Stored = 0, Deflated = 8 };
enum class CompressionLevel { Level0, Level1, Level2, Level3, Level4, Level5, Level6, Level7, Level8, Level9 };

/// The bytes of a new archive.
std::string MakeZip(std::string_view entryName, std::string_view entryData, std::string_view password,
                    AESKeySize keySize = AESKeySize::AES256, CompressionMethod method = CompressionMethod::Deflated,
                    CompressionLevel level = CompressionLevel::Level1);

/// Replaces the file whole, or not at all.
void WriteZipFile(const std::filesystem::path& filePath, std::string_view entryName, std::string_view entryData,
                  std::string_view password);
void WriteEncryptedZipToStream(std::ostream& stream, std::string_view entryName, std::string_view entryData,
                               std::string_view password, AESKeySize keySize, CompressionMethod method,
                               CompressionLevel level);

/// The text of the first file with exactly this name; empty when there is none.
std::string ReadZipEntry(std::string_view bytes, std::string_view entryName, std::string_view password);
std::string ReadZipEntry(std::istream& stream, std::string_view entryName, std::string_view password);

/// Takes only a real path, so that a string of bytes is never mistaken for one.
std::string ReadZipEntry(const std::same_as<std::filesystem::path> auto& filePath, std::string_view entryName,
                         std::string_view password) {
    return ReadZipEntry(ReadFile(filePath), entryName, password);
}

} // namespace ZipUtil
} // namespace varnok

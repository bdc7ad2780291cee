/*
 * Builds one-entry zip archives in memory and reads single entries back, through libzip. MakeZip
 * lets libzip write into a source that starts empty, closes the archive and then reads the
 * finished bytes from that source; the two write functions pass these on. ReadZipEntry opens the
 * caller's bytes, finds the entry by name and reads it, after checking the authentication code of
 * an AES entry that has no checksum. Sources are reference-counted, and each unique_ptr here owns
 * one reference.
 */
#include "base/ZipUtil.h"

#include <istream>
#include <iterator>
#include <memory>
#include <ostream>

#include <openssl/hmac.h>
#include <zip.h>

#include "base/Digest.h"
#include "base/OpenSslBytes.h"

namespace varnok::ZipUtil {
namespace {

/// Archives are downloaded, and a small one can unpack to any size.
constexpr size_t kMaxEntryBytes = size_t{256} << 20;
constexpr size_t kChunkBytes = size_t{64} << 10;

using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;
using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;
using Entry = std::unique_ptr<zip_file_t, decltype(&zip_fclose)>;

// libzip neither copies nor frees these bytes, so they must outlive each archive that uses the
// source.
Source SourceOf(std::string_view bytes) {
    Source source(zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr), zip_source_free);
    if (!source) {
        throw std::bad_alloc();
    }
    return source;
}

Archive Open(const Source& source, int flags) {
    Archive archive(zip_open_from_source(source.get(), flags, nullptr), zip_discard);
    // A failed open leaves the source with its caller, so the extra reference is taken only after
    // this test.
    if (!archive) {
        throw ZipError("not a zip archive");
    }
    zip_source_keep(source.get()); // The archive frees its source too.
    return archive;
}

void Check(bool succeeded, const Archive& archive) {
    if (!succeeded) {
        throw ZipError(zip_strerror(archive.get()));
    }
}

/// `read` fills a buffer and returns the count of bytes: 0 at the end, negative on failure.
template <typename Read>
std::string ReadToEnd(Read read) {
    std::string bytes;
    std::string chunk(kChunkBytes, '\0');
    // Only 0 ends the loop; a negative count is also true and reaches the test below.
    while (const zip_int64_t count = read(chunk.data(), chunk.size())) {
        if (count < 0) {
            throw ZipError("the archive is damaged");
        }
        bytes.append(chunk, 0, count);
        // Tested after each chunk, so an oversized entry is given up at most 64 KiB beyond the
        // limit.
        if (bytes.size() > kMaxEntryBytes) {
            throw ZipError("the archive's entry is too large");
        }
    }
    return bytes;
}

// `data` is not read until zip_close, so it must live until then.
zip_uint64_t AddEntry(const Archive& archive, std::string_view name, std::string_view data) {
    const Source source = SourceOf(data);
    const zip_int64_t index = zip_file_add(archive.get(), std::string(name).c_str(), source.get(), ZIP_FL_ENC_UTF_8);
    Check(index >= 0, archive);
    // The archive now owns one reference and `source` drops the other on return. Had the add
    // failed, `source` would still hold the only one.
    zip_source_keep(source.get());
    return index;
}

/// The length of the key of an entry in the AE-2 form, which 7z writes: it has an authentication code but no checksum.
std::optional<size_t> KeyBytesWithoutChecksum(const Archive& archive, zip_uint64_t index) {
    zip_stat_t status;
    Check(zip_stat_index(archive.get(), index, 0, &status) == 0, archive);
    // The range test relies on libzip numbering its three AES methods in a row. An entry whose
    // data really has the checksum 0, such as an empty one, passes too; it also carries an
    // authentication code, so the check suits it as well.
    if (status.crc != 0 || status.encryption_method < ZIP_EM_AES_128 || status.encryption_method > ZIP_EM_AES_256) {
        return std::nullopt;
    }
    // Gives 16, 24 or 32 bytes for AES-128, AES-192 and AES-256.
    return 16 + 8 * (status.encryption_method - ZIP_EM_AES_128);
}

/// `sealed` is an AES entry as it is stored: salt, password check, cipher text, authentication code.
bool IsAuthentic(std::string_view sealed, std::string_view password, size_t keyBytes) {
    constexpr size_t kPasswordCheckBytes = 2;
    constexpr size_t kCodeBytes = 10;
    constexpr int kRounds = 1000;
    // The salt is half as long as the key. A shorter entry only clips it, and the size test below
    // then refuses the entry.
    const std::string_view salt = sealed.substr(0, keyBytes / 2);
    const size_t headBytes = salt.size() + kPasswordCheckBytes;
    if (sealed.size() < headBytes + kCodeBytes) {
        return false;
    }
    // The derived bytes hold the encryption key and then the signing key: for AES-256, bytes 0 to
    // 31 and 32 to 63. The password check would follow them, but is not needed, as a wrong
    // password also gives a wrong code.
    std::string keys(2 * keyBytes, '\0');
    CheckOpenSsl(PKCS5_PBKDF2_HMAC_SHA1(password.data(), ByteCount(password), BytesIn(salt), ByteCount(salt), kRounds,
                                        ByteCount(keys), BytesOut(keys)),
                 "derive an archive's keys");
    const std::string signingKey = keys.substr(keyBytes);
    // With AES-256, a stored entry of 128 bytes is 16 of salt, 2 of password check, 100 of cipher
    // text and 10 of code.
    const std::string_view cipherText = sealed.substr(headBytes, sealed.size() - headBytes - kCodeBytes);
    std::string code(EVP_MAX_MD_SIZE, '\0');
    HMAC(EVP_sha1(), signingKey.data(), ByteCount(signingKey), BytesIn(cipherText), cipherText.size(), BytesOut(code),
         nullptr);
    // HMAC-SHA1 gives 20 bytes, of which the zip format stores the first 10.
    return ConstantTimeEquals(code.substr(0, kCodeBytes), sealed.substr(sealed.size() - kCodeBytes));
}

std::string ReadEntry(const Archive& archive, zip_uint64_t index, const std::string& password, zip_flags_t flags,
                      int harmlessError) {
    const char* secret = password.empty() ? nullptr : password.c_str();
    const Entry entry(zip_fopen_index_encrypted(archive.get(), index, flags, secret), zip_fclose);
    Check(entry != nullptr, archive);
    return ReadToEnd([&](char* buffer, size_t size) {
        const zip_int64_t count = zip_fread(entry.get(), buffer, size);
        // The error that the caller names counts as the end of the data, so the bytes read before
        // it are kept. ZIP_ER_OK stands for no error, and passing it forgives none.
        return count < 0 && zip_error_code_zip(zip_file_get_error(entry.get())) == harmlessError ? 0 : count;
    });
}

} // namespace

std::string MakeZip(std::string_view entryName, std::string_view entryData, std::string_view password,
                    AESKeySize keySize, CompressionMethod method, CompressionLevel level) {
    const Source output = SourceOf({});
    Archive archive = Open(output, ZIP_TRUNCATE);
    const zip_uint64_t index = AddEntry(archive, entryName, entryData);

    // To libzip a deflate effort of 0 means its default level, so an archive without compression
    // has to be stored.
    const bool stored = method == CompressionMethod::Stored || level == CompressionLevel::Level0;
    const auto effort = static_cast<zip_uint32_t>(level);
    Check(zip_set_file_compression(archive.get(), index, stored ? ZIP_CM_STORE : ZIP_CM_DEFLATE, effort) == 0, archive);
    // Without a password the entry stays plain, whatever the key size.
    if (!password.empty()) {
        const zip_uint16_t cipher = keySize == AESKeySize::AES256   ? ZIP_EM_AES_256
                                    : keySize == AESKeySize::AES128 ? ZIP_EM_AES_128
                                                                    : ZIP_EM_TRAD_PKWARE;
        Check(zip_file_set_encryption(archive.get(), index, cipher, std::string(password).c_str()) == 0, archive);
    }
    // Compression and encryption happen here, so this is where their errors appear. After a
    // failure the archive still exists, and its deleter discards it.
    Check(zip_close(archive.get()) == 0, archive);
    std::ignore = archive.release(); // Closing has freed it.

    // `output` outlives the closed archive through the reference that Open added.
    if (zip_source_open(output.get()) != 0) {
        throw ZipError("the new archive cannot be read back");
    }
    return ReadToEnd([&](char* buffer, size_t size) { return zip_source_read(output.get(), buffer, size); });
}

void WriteZipFile(const std::filesystem::path& filePath, std::string_view entryName, std::string_view entryData,
                  std::string_view password) {
    WriteFileAtomically(filePath, MakeZip(entryName, entryData, password));
}

void WriteEncryptedZipToStream(std::ostream& stream, std::string_view entryName, std::string_view entryData,
                               std::string_view password, AESKeySize keySize, CompressionMethod method,
                               CompressionLevel level) {
    // The archive is complete before the first byte is written, so a failure to build it leaves
    // the stream untouched.
    if (!(stream << MakeZip(entryName, entryData, password, keySize, method, level))) {
        throw ZipError("the archive cannot be written");
    }
}

std::string ReadZipEntry(std::string_view bytes, std::string_view entryName, std::string_view password) {
    // libzip takes a source of no bytes for an empty archive, which would look like a missing
    // entry instead of an error.
    if (bytes.empty()) {
        throw ZipError("not a zip archive");
    }
    // The temporary source is gone after this line; the archive's own reference keeps it alive.
    const Archive archive = Open(SourceOf(bytes), ZIP_RDONLY);
    const zip_int64_t index = zip_name_locate(archive.get(), std::string(entryName).c_str(), 0);
    // A missing entry and a folder give the same empty text as an entry without data.
    if (index < 0 || entryName.ends_with('/')) {
        return {};
    }
    const std::string secret(password);
    const std::optional<size_t> keyBytes = KeyBytesWithoutChecksum(archive, index);
    if (!keyBytes) {
        return ReadEntry(archive, index, secret, 0, ZIP_ER_OK);
    }
    // libzip 1.7 fails such an entry on its absent checksum, with the error it also gives for a forged one.
    if (!IsAuthentic(ReadEntry(archive, index, secret, ZIP_FL_ENCRYPTED, ZIP_ER_CRC), secret, *keyBytes)) {
        throw ZipError("the password is wrong, or the archive is damaged");
    }
    // The entry is read a second time, now decrypted. Its checksum error may be passed over
    // because the code has already vouched for the stored bytes.
    return ReadEntry(archive, index, secret, 0, ZIP_ER_CRC);
}

std::string ReadZipEntry(std::istream& stream, std::string_view entryName, std::string_view password) {
    // Reads from the stream's present position to its end, so the archive must start there.
    return ReadZipEntry(std::string(std::istreambuf_iterator<char>(stream), {}), entryName, password);
}

} // namespace varnok::ZipUtil

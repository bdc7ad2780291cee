/*
 * Wraps OpenSSL's digests and its AES-CBC cipher for byte strings. The overloads that take text
 * keys first turn them into a RawKey through SHA-384, and all encryption and decryption then meets
 * in RunCipher. An empty key or vector travels as an empty RawKey, which RunCipher answers with
 * none instead of an error.
 */
#include "base/AesUtil.h"

#include <memory>

#include <fmt/format.h>
#include <openssl/evp.h>

#include "base/Digest.h"
#include "base/OpenSslBytes.h"

namespace varnok::AesUtil {
namespace {

// Key and block together make 48 bytes, exactly the length of a SHA-384 digest, so one digest
// yields both the key and the vector.
constexpr size_t kKeyBytes = 32;
constexpr size_t kBlockBytes = 16;

// The numbers are those that EVP_CipherInit expects for its direction argument, so they must not
// change.
enum class Direction { Decrypt = 0, Encrypt = 1 };

std::string DigestOf(std::string_view text, const EVP_MD* algorithm) {
    std::string digest(EVP_MD_get_size(algorithm), '\0');
    CheckOpenSsl(EVP_Digest(text.data(), text.size(), BytesOut(digest), nullptr, algorithm, nullptr), "take a digest");
    return digest;
}

// Bytes 0 to 31 of the digest become the key and bytes 32 to 47 the vector. Changing this split
// would make existing cipher texts unreadable.
RawKey DeriveKey(std::string_view key) {
    if (key.empty()) {
        return {};
    }
    const std::string digest = GetSha384(key);
    return {digest.substr(0, kKeyBytes), digest.substr(kKeyBytes)};
}

// Key "ab" and vector "c" are digested together as "ab.c", so the vector given here is not used as
// it stands.
RawKey DeriveKey(std::string_view key, std::string_view iv) {
    return key.empty() || iv.empty() ? RawKey() : DeriveKey(fmt::format("{}.{}", key, iv));
}

std::optional<std::string> RunCipher(std::string_view input, const RawKey& rawKey, Direction direction) {
    if (input.empty() || rawKey.key.empty() || rawKey.iv.empty()) {
        return std::nullopt;
    }
    // The key's length picks the cipher: 16 bytes give "aes-128-cbc" and 32 give "aes-256-cbc". A
    // length that AES does not have finds no cipher and throws below.
    const EVP_CIPHER* cipher = EVP_get_cipherbyname(fmt::format("aes-{}-cbc", rawKey.key.size() * 8).c_str());
    if (!cipher || rawKey.iv.size() != kBlockBytes) {
        throw std::invalid_argument("the AES key or initial vector has the wrong length");
    }
    // Frees the context also when one of the checks below throws.
    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    const std::string action = direction == Direction::Encrypt ? "encrypt" : "decrypt";
    // Padding always adds 1 to 16 bytes on encryption: 5 bytes become 16, and 16 become 32. One
    // spare block is therefore enough.
    std::string output(input.size() + kBlockBytes, '\0');
    int body = 0;
    int tail = 0;
    CheckOpenSsl(
        EVP_CipherInit(context.get(), cipher, BytesIn(rawKey.key), BytesIn(rawKey.iv), static_cast<int>(direction)),
        action);
    CheckOpenSsl(EVP_CipherUpdate(context.get(), BytesOut(output), &body, BytesIn(input), ByteCount(input)), action);
    // Writes the last block behind what the update has produced, and on decryption checks the
    // padding, which is where a wrong key usually shows.
    CheckOpenSsl(EVP_CipherFinal_ex(context.get(), BytesOut(output) + body, &tail), action);
    output.resize(body + tail);
    return output;
}

} // namespace

std::string GetSha384(std::string_view text) {
    return DigestOf(text, EVP_sha384());
}

std::string GetSha256(std::string_view text) {
    return DigestOf(text, EVP_sha256());
}

std::string GetMD5(std::string_view text) {
    return DigestOf(text, EVP_md5());
}

std::optional<std::string> Encrypt(std::string_view plainText, std::string_view key) {
    return Encrypt(plainText, DeriveKey(key));
}

std::optional<std::string> Encrypt(std::string_view plainText, std::string_view key, std::string_view IV) {
    return Encrypt(plainText, DeriveKey(key, IV));
}

std::optional<std::string> Encrypt(std::string_view plainText, const RawKey& rawKey) {
    return RunCipher(plainText, rawKey, Direction::Encrypt);
}

std::string Decrypt(std::string_view cipherTextBytes, std::string_view key) {
    return Decrypt(cipherTextBytes, DeriveKey(key));
}

std::string Decrypt(std::string_view cipherTextBytes, std::string_view key, std::string_view IV) {
    return Decrypt(cipherTextBytes, DeriveKey(key, IV));
}

std::string Decrypt(std::string_view cipherTextBytes, const RawKey& rawKey) {
    // None, the answer to empty input or an empty key, becomes the empty text here; failures still
    // throw.
    return RunCipher(cipherTextBytes, rawKey, Direction::Decrypt).value_or("");
}

// The 32 bytes become 44 characters of Base64. They must be decoded before they can serve as
// RawKey::key, which wants the raw bytes; the same holds for the vector below.
std::string GenerateRandomKey() {
    return ToBase64(SecureRandomBytes(kKeyBytes));
}

std::string GenerateRandomIV() {
    return ToBase64(SecureRandomBytes(kBlockBytes));
}

} // namespace varnok::AesUtil

#include "base/Digest.h"

#include <stdexcept>

#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include "base/AesUtil.h"
#include "base/OpenSslBytes.h"
#include "base/Text.h"

namespace varnok {
namespace {

constexpr size_t kSaltBytes = 16;
constexpr size_t kHashBytes = 32;

std::string HashWithSalt(std::string_view secret, std::string_view salt, int rounds) {
    std::string hash(kHashBytes, '\0');
    CheckOpenSsl(PKCS5_PBKDF2_HMAC(secret.data(), ByteCount(secret), BytesIn(salt), ByteCount(salt), rounds,
                                   EVP_sha256(), ByteCount(hash), BytesOut(hash)),
                 "hash a secret");
    return fmt::format("pbkdf2-sha256${}${}${}", rounds, salt, ToHex(hash));
}

} // namespace

std::string ToHex(std::string_view bytes) {
    return fmt::format("{:02x}", fmt::join(BytesIn(bytes), BytesIn(bytes) + bytes.size(), ""));
}

std::string ToBase64(std::string_view bytes) {
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(BytesOut(text), BytesIn(bytes), ByteCount(bytes)));
    return text;
}

std::string Sha256Hex(std::string_view text) {
    return ToHex(AesUtil::GetSha256(text));
}

std::string Md5Hex(std::string_view text) {
    std::string digest(EVP_MD_get_size(EVP_md5()), '\0');
    CheckOpenSsl(EVP_Digest(text.data(), text.size(), BytesOut(digest), nullptr, EVP_md5(), nullptr), "digest a text");
    return ToHex(digest);
}

std::string SecureRandomBytes(size_t byteCount) {
    std::string bytes(byteCount, '\0');
    CheckOpenSsl(RAND_bytes(BytesOut(bytes), ByteCount(bytes)), "draw random bytes");
    return bytes;
}

std::string SecureRandomHex(size_t byteCount) {
    return ToHex(SecureRandomBytes(byteCount));
}

bool ConstantTimeEquals(std::string_view a, std::string_view b) {
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

std::string HashSecret(std::string_view secret, int rounds) {
    return HashWithSalt(secret, SecureRandomHex(kSaltBytes), rounds);
}

bool VerifySecret(std::string_view secret, std::string_view storedHash) {
    const std::vector<std::string> fields = Split(storedHash, '$');
    const int rounds = fields.size() == 4 ? ParseInt(fields[1]).value_or(0) : 0;
    return rounds > 0 && ConstantTimeEquals(HashWithSalt(secret, fields[2], rounds), storedHash);
}

} // namespace varnok

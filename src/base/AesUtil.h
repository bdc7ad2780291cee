#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Digests, and text encryption with AES in CBC mode. Digests and cipher texts are raw bytes.
namespace varnok::AesUtil {

/// A key of 16, 24 or 32 bytes and an initial vector of 16.
struct RawKey {
    std::string key;
    std::string iv;
};

std::string GetSha384(std::string_view text);
std::string GetSha256(std::string_view text);
std::string GetMD5(std::string_view text);

/// None when the text, key or vector is empty.
std::optional<std::string> Encrypt(std::string_view plainText, std::string_view key);
std::optional<std::string> Encrypt(std::string_view plainText, std::string_view key, std::string_view IV);
std::optional<std::string> Encrypt(std::string_view plainText, const RawKey& rawKey);

/// Empty when the input, key or vector is empty. Throws when the bytes do not decrypt.
std::string Decrypt(std::string_view cipherTextBytes, std::string_view key);
std::string Decrypt(std::string_view cipherTextBytes, std::string_view key, std::string_view IV);
std::string Decrypt(std::string_view cipherTextBytes, const RawKey& rawKey);

/// In Base64.
std::string GenerateRandomKey();
std::string GenerateRandomIV();

} // namespace varnok::AesUtil

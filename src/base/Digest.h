#pragma once

#include <string>
#include <string_view>

// Binary data is held in std::string, as bytes.

namespace varnok {

/// In lower case.
std::string ToHex(std::string_view bytes);
std::string ToBase64(std::string_view bytes);

std::string Sha256Hex(std::string_view text);
/// A checksum only: it does not resist forgery.
std::string Md5Hex(std::string_view text);

/// From the system's secure generator: for keys, salts and identifiers.
std::string SecureRandomBytes(size_t byteCount);
std::string SecureRandomHex(size_t byteCount);

/// Takes the same time wherever two texts of one length differ.
bool ConstantTimeEquals(std::string_view a, std::string_view b);

constexpr int kSecretHashRounds = 600'000;

/// A salted, slow hash (PBKDF2) that is safe to store in place of the secret. It holds its own salt and rounds.
std::string HashSecret(std::string_view secret, int rounds = kSecretHashRounds);
bool VerifySecret(std::string_view secret, std::string_view storedHash);

} // namespace varnok

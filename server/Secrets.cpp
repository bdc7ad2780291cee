#include "server/Secrets.h"

#include <algorithm>

#include "base/Digest.h"
#include "server/store/PlayerStore.h"

namespace varnok::server {

std::string NewSecret() {
    constexpr size_t kSecretBytes = 16;
    return SecureRandomHex(kSecretBytes);
}

std::string DigestOf(std::string_view secret) {
    return Sha256Hex(secret);
}

bool MatchesDigest(std::string_view secret, std::string_view digest) {
    return ConstantTimeEquals(DigestOf(secret), digest);
}

bool HoldsToken(PlayerStore& players, int64_t hid, std::string_view token) {
    const std::string digest = DigestOf(token);
    return std::ranges::any_of(players.TokenHashes(hid),
                               [&](const std::string& stored) { return ConstantTimeEquals(digest, stored); });
}

} // namespace varnok::server

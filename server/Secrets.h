#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Tokens, device ids and session keys. They are random enough that a fast digest keeps them safe in the store.
namespace varnok::server {

class PlayerStore;

/// 128 random bits, in hexadecimal.
std::string NewSecret();
std::string DigestOf(std::string_view secret);
bool MatchesDigest(std::string_view secret, std::string_view digest);

bool HoldsToken(PlayerStore& players, int64_t hid, std::string_view token);

} // namespace varnok::server

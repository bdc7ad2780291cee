#pragma once

#include <array>
#include <cstddef>
#include <string_view>

/// What the platform registry and the SDK in front of it agree on. docs/server.md describes the calls.
namespace varnok::RegistryTerms {

/// The provider kinds that hold accounts, in the SDK's numbering.
inline constexpr std::array kProviders = {1, 2, 3, 8, 9};

inline constexpr size_t kMaxNameBytes = 64;
inline constexpr size_t kMinPassphraseBytes = 8;
inline constexpr size_t kMaxPassphraseBytes = 256;

// The "choice" that settles a conflict.
inline constexpr std::string_view kKeepCurrent = "keep";
inline constexpr std::string_view kSwitchToOther = "switch";

// The "error" of a call that failed.
inline constexpr std::string_view kMalformed = "malformed";
inline constexpr std::string_view kInvalidSession = "invalid_session";
inline constexpr std::string_view kBadName = "bad_name";
inline constexpr std::string_view kBadPassphrase = "bad_passphrase";
inline constexpr std::string_view kWrongPassphrase = "wrong_passphrase";
inline constexpr std::string_view kAlreadyLinked = "already_linked";
inline constexpr std::string_view kConflict = "conflict";
inline constexpr std::string_view kNoConflict = "no_conflict";
inline constexpr std::string_view kServerFault = "server_fault";

} // namespace varnok::RegistryTerms

#pragma once

#include <cstdint>
#include <string>

namespace varnok {

/// All that the server client needs to know of the platform SDK and of the player signed in to it.
struct PlatformIdentity {
    bool isSetup = false;
    std::string appId;
    std::string zone;
    std::string countryCode; ///< Empty when the time-zone lookup failed.
    std::string deviceId;    ///< The player's, or the SDK's own while nobody is signed in.

    int64_t playerId = 0; ///< 0 while nobody is signed in.
    std::string playerToken;
    bool isGuest = true;
    std::string subToken; ///< The player's user id at the one provider that the login reports; else empty.

    bool IsSigned() const { return playerId != 0; }
};

} // namespace varnok

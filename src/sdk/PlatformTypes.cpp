/*
 * Answers questions about a platform player from the map of linked providers, and writes the
 * player as text. The sign-in tests all come down to a key lookup in that map.
 */
#include "sdk/PlatformTypes.h"

#include <fmt/format.h>

namespace varnok {

std::string PlatformPlayer::ToString() const {
    // Doubled braces print as single ones, giving for example "PlayerInfo { playerId = 7, did = d1
    // }", with each linked provider added before the closing brace.
    std::string text = fmt::format("PlayerInfo {{ playerId = {}, did = {}", playerId, did);
    for (const auto& [type, provider] : providers) {
        text += fmt::format(", {} = {}", ToName(type), provider.providerUserId);
    }
    return text + " }";
}

bool CorvexExtention::Contains(const PlatformPlayer& playerInfo, ProviderType providerType) {
    return playerInfo.providers.Contains(providerType);
}

bool CorvexExtention::IsGuest(const PlatformPlayer& playerInfo) {
    // Any entry in the map, even one of type GUEST, makes this false.
    return playerInfo.providers.empty();
}

bool CorvexExtention::IsSignedInCorvex(const PlatformPlayer& playerInfo) {
    return Contains(playerInfo, ProviderType::CORVEX);
}

bool CorvexExtention::IsSignedInFacebook(const PlatformPlayer& playerInfo) {
    return Contains(playerInfo, ProviderType::FACEBOOK);
}

bool CorvexExtention::IsSignedInGoogle(const PlatformPlayer& playerInfo) {
    return Contains(playerInfo, ProviderType::GOOGLE);
}

bool CorvexExtention::IsSignedInAppleGameCenter(const PlatformPlayer& playerInfo) {
    // Game Center and the Apple login are separate keys, so neither implies the other.
    return Contains(playerInfo, ProviderType::APPLE);
}

bool CorvexExtention::IsSignedInAppleLogin(const PlatformPlayer& playerInfo) {
    return Contains(playerInfo, ProviderType::SIGNIN_APPLE);
}

std::string CorvexExtention::GetProviderUserId(const PlatformPlayer& playerInfo, ProviderType providerType) {
    const ProviderInfo* provider = playerInfo.providers.Find(providerType);
    return provider ? provider->providerUserId : std::string();
}

} // namespace varnok

/*
 * Finds the emblem and title of a provider in one constant table, which both public functions
 * reach through LookOf. The emblem is a view of a string literal and so never dangles.
 */
#include "sdk/ProviderLooks.h"

#include <algorithm>

#include "sdk/views/SdkText.h"

namespace varnok {
namespace {

struct ProviderLook {
    ProviderType provider;
    std::string_view emblem;
    SdkText title;
};

// Guest must stay first, because LookOf falls back to the first row for a provider that has none.
constexpr ProviderLook kLooks[] = {
    {ProviderType::GUEST, "Icon_Guest", SdkText::Guest},
    {ProviderType::CORVEX, "Icon_App", SdkText::PlatformAccount},
    {ProviderType::FACEBOOK, "Icon_ProviderWave", SdkText::WaveAccount},
    {ProviderType::GOOGLE, "Icon_ProviderSun", SdkText::SunAccount},
    {ProviderType::APPLE, "Icon_ProviderLeaf", SdkText::LeafGames},
    {ProviderType::SIGNIN_APPLE, "Icon_ProviderLeaf", SdkText::LeafAccount},
};

const ProviderLook& LookOf(ProviderType provider) {
    const ProviderLook* look = std::ranges::find(kLooks, provider, &ProviderLook::provider);
    return look == std::end(kLooks) ? kLooks[0] : *look;
}

} // namespace

std::string_view ProviderEmblem(ProviderType provider) {
    return LookOf(provider).emblem;
}

std::string ProviderTitle(ProviderType provider) {
    return TextOf(LookOf(provider).title);
}

} // namespace varnok

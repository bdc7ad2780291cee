#pragma once

#include <string>
#include <string_view>

#include "sdk/PlatformTypes.h"

namespace varnok {

/// The sprite that stands for a provider, or for a guest.
std::string_view ProviderEmblem(ProviderType provider);
/// What the player calls it, in the current language.
std::string ProviderTitle(ProviderType provider);

} // namespace varnok

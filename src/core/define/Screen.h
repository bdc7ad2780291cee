#pragma once

#include "engine/view/ScreenFit.h"

/// The shape of the screen as it is now.
namespace varnok::Define {

/// In the screen's own pixels.
Vec2 screenSize();
eResolutionState ResolutionState();
bool IsGetTablet_Lobby();

} // namespace varnok::Define

/*
 * Reads the display's size afresh on each call and judges its shape: 1600 by 1200 gives 1.33,
 * below 1.5, so it counts as a tablet.
 */
#include "core/define/Screen.h"

#include "engine/Engine.h"

namespace varnok::Define {

Vec2 screenSize() {
    return Engine::Instance().GetDisplay().ScreenSize();
}

eResolutionState ResolutionState() {
    return varnok::ResolutionState(screenSize());
}

bool IsGetTablet_Lobby() {
    constexpr float kTabletRatioLimit = 1.5f;
    const Vec2 size = screenSize();
    return size.x / size.y < kTabletRatioLimit;
}

} // namespace varnok::Define

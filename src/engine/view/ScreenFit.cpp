/*
 * Sorts a screen by its width-to-height ratio, then picks one scale for both axes, extends the
 * canvas along the other axis up to a limit and centres what is left over.
 */
#include "engine/view/ScreenFit.h"

#include <algorithm>
#include <cmath>

namespace varnok {
namespace {

constexpr float kLongRatio = 2.0f;
constexpr float kPadRatio = 1.7f;

/// As far as the backdrops bleed.
constexpr Vec2 kLargestCanvas{1600, 960};

} // namespace

eResolutionState ResolutionState(Vec2 screenSize) {
    const float ratio = screenSize.x / screenSize.y;
    // Both limits are inclusive: 2000 by 1000 is long and 1700 by 1000 is a pad.
    if (ratio >= kLongRatio) {
        return eResolutionState::LongSize;
    }
    return ratio <= kPadRatio ? eResolutionState::PadSize : eResolutionState::BasicSize;
}

ScreenFit CanvasScalerHelper::UpdateCanvasScaler(Vec2 screenSize) {
    const float byWidth = screenSize.x / kCanvasSize.x;
    const float byHeight = screenSize.y / kCanvasSize.y;
    const eResolutionState state = ResolutionState(screenSize);
    const bool matchHeight =
        state == eResolutionState::LongSize || (state == eResolutionState::BasicSize && byHeight < byWidth);

    ScreenFit fit;
    fit.scale = matchHeight ? byHeight : byWidth;
    fit.canvasSize = {matchHeight ? std::min(screenSize.x / fit.scale, kLargestCanvas.x) : kCanvasSize.x,
                      matchHeight ? kCanvasSize.y : std::min(screenSize.y / fit.scale, kLargestCanvas.y)};
    // Something is spare only where the canvas hit its limit: at scale 1.5, a width of 2600 wants
    // 1733, gets 1600, and leaves 200, so the corner is at 100.
    const Vec2 spare = screenSize - fit.canvasSize * fit.scale;
    fit.corner = {std::round(spare.x / 2), std::round(spare.y / 2)};
    return fit;
}

} // namespace varnok

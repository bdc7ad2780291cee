#pragma once

#include "engine/Geometry.h"

namespace varnok {

/// The class of a screen's shape.
enum class eResolutionState { None = -1, BasicSize = 0, LongSize = 1, PadSize = 2 };

eResolutionState ResolutionState(Vec2 screenSize);

/// How the canvas lies on a screen.
struct ScreenFit {
    float scale = 1;
    Vec2 canvasSize;
    /// Zero but on a screen wider than 20:9 or taller than 4:3, which gets black bars.
    Vec2 corner;
};

/// Scales the canvas so that the whole layout shows: by its height on a long screen, by its width on a pad.
struct CanvasScalerHelper {
    static ScreenFit UpdateCanvasScaler(Vec2 screenSize);
};

} // namespace varnok

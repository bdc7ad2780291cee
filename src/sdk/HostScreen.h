#pragma once

#include <optional>

#include "engine/Lifetime.h"

namespace varnok {

/// A phone's screen and window. As it stands it is the desktop's, which needs none of this; a port overrides it.
class HostScreen {
public:
    virtual ~HostScreen() = default;

    virtual void SetNeverSleep() {}
    virtual void SetTargetFrameRate(int /*framesPerSecond*/) {}
    virtual void SetMultiTouchEnabled(bool /*enabled*/) {}

    /// None when it cannot be read.
    virtual std::optional<int> ReadApiLevel() { return std::nullopt; }
    virtual void RunOnUiThread(const Action& action) { action(); }
    virtual void SetSystemUiVisibility(int /*flags*/) {}
    virtual void SetDisplayCutoutMode(int /*mode*/) {}
};

} // namespace varnok

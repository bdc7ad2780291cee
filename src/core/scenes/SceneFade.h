#pragma once

#include <string_view>

#include "engine/view/Widget.h"

namespace varnok {

/// The black cover behind which one scene gives way to the next. It runs on real time, and swallows taps.
class SceneFade : public Widget {
public:
    using Widget::Widget;

    /// Fades to black, loads the scene, and fades back; each fade takes `seconds`.
    static void LoadBehindFade(std::string_view scene, float seconds);

private:
    void Reveal(float seconds);

    Node cover{this, "cover"};
};

} // namespace varnok

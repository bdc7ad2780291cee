#pragma once

#include "engine/Tween.h"
#include "engine/view/Widget.h"

namespace varnok {

/// The sparkle under every touch. Spawn it once, on Layer::TouchEffect: it outlives the scenes.
class UITouchEffect : public Widget {
public:
    using Widget::Widget;

protected:
    void OnCreated() override;

private:
    void Play(Vec2 point);

    Node particle{this, "particle"};
    Node glint{this, "glint"};
    Node ring{this, "ring"};
    Tween sparkle;
};

} // namespace varnok

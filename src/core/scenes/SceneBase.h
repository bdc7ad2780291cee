#pragma once

#include "core/scenes/eScene.h"
#include "engine/view/Widget.h"

namespace varnok {

/// The controller of a scene, with the scene's template. A subclass's hooks call these first.
class SceneBase : public Widget {
public:
    using Widget::Widget;

    virtual eScene scene() const = 0;
    virtual void CloseAllPopup() {}

    /// The scene is about to be left.
    virtual void CleanUp() {}

protected:
    void OnCreated() override;
    void OnFirstShown() override;
};

} // namespace varnok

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

    /// No listener or popup took the back key. False leaves it to the platform's exit view.
    virtual bool OnBackButton() { return false; }

    /// The game has gone to the background, with a player loaded and no screen saver on.
    virtual void OnApplicationPause() {}

protected:
    void OnCreated() override;
    void OnFirstShown() override;
};

} // namespace varnok

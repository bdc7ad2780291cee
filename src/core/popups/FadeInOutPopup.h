#pragma once

#include "core/popups/CPopupBase.h"

namespace varnok {

/// A cover over the whole screen that stands for a second, fades away, runs an action and destroys itself.
class FadeInOutPopup : public CPopupBase {
public:
    using CPopupBase::CPopupBase;

    /// Only `fadeInTime` drives the fade.
    void SetFadeInOutBase(float fadeInTime, float fadeOutTime, Action afterEventAction);

protected:
    Node panelImage{this, "panelImage"};
};

} // namespace varnok

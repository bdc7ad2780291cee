/*
 * Fades the cover to nothing after a hold of one second on top of fadeInTime, then destroys the
 * popup before it runs the action, which must therefore be set.
 */
#include "core/popups/FadeInOutPopup.h"

#include "engine/Tween.h"

namespace varnok {
namespace {

constexpr float kHoldSeconds = 1;

} // namespace

void FadeInOutPopup::SetFadeInOutBase(float fadeInTime, float /*fadeOutTime*/, Action afterEventAction) {
    tween::Fade(*this, panelImage, 0, fadeInTime).SetDelay(kHoldSeconds).OnComplete([this, afterEventAction] {
        Destroy();
        afterEventAction();
    });
}

} // namespace varnok

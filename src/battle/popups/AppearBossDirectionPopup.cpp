/*
 * Slides a banner in from one side, holds it and slides it out to the other while the whole popup
 * fades in and out.
 */
#include "battle/popups/AppearBossDirectionPopup.h"

#include "engine/Tween.h"

namespace varnok {

void AppearBossDirectionPopup::SetAppearBossDirectionPopup(std::string_view bossName, std::string_view bossDesc) {
    constexpr float kSweepSeconds = 0.25f;
    constexpr float kHoldSeconds = 1.5f;
    constexpr float kSweepDistance = 700;

    bossNameText.SetText(bossName);
    bossDescText.SetText(bossDesc);

    showRoot.SetAlpha(0);
    banner.SetPosition({kSweepDistance, 0});
    tween::Move(*this, banner, {0, 0}, kSweepSeconds)
        .SetEase(Ease::OutCubic)
        .Then(tween::Move(*this, banner, {-kSweepDistance, 0}, kSweepSeconds).SetDelay(kHoldSeconds))
        .SetEase(Ease::InCubic);
    // The fade takes the same 0.25 + 1.5 + 0.25 seconds as the move, so the popup closes just as
    // the banner has left.
    tween::Fade(*this, showRoot, 1, kSweepSeconds)
        .Then(tween::Fade(*this, showRoot, 0, kSweepSeconds).SetDelay(kHoldSeconds))
        .OnComplete([this] { CloseThis(); });
}

} // namespace varnok

/*
 * Counts frames to fill the bar and count down the seconds, and makes the first choice when the
 * film is over.
 */
#include "sdk/views/AdFilmView.h"

#include "base/Format.h"
#include "engine/Time.h"
#include "sdk/views/SdkText.h"

namespace varnok {

void AdFilmView::OnFrame() {
    constexpr int kFrames = kSeconds * kStepsPerSecond;
    if (++framesPlayed >= kFrames) {
        Choose(Choice::First);
        return;
    }
    progressBar.SetFill(static_cast<float>(framesPlayed) / kFrames);
    // True on the first frame of each second: frame 1 shows 5, and the last second shows 1.
    if (framesPlayed % kStepsPerSecond == 1) {
        countdownText.SetText(Format(TextOf(SdkText::RewardIn), kSeconds - framesPlayed / kStepsPerSecond));
    }
}

} // namespace varnok

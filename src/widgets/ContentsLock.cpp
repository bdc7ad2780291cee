/*
 * Switches a feature's button between dimmed and normal colours, with the padlock set separately.
 */
#include "widgets/ContentsLock.h"

namespace varnok {

void ContentsLock::SetContsLock(bool isLock, std::optional<std::string_view> contentsOpen) {
    SetDimmed(isLock);
    lockImage.SetActive(isLock);
    if (contentsOpen) {
        contentsOpenText.SetText(*contentsOpen);
    }
}

void ContentsLock::SetContentDarkMode() {
    SetDimmed(true);
    // An earlier `SetContsLock(true)` may have left the padlock showing.
    lockImage.SetActive(false);
}

// Works both ways: false restores white, whatever colour the parts had before.
void ContentsLock::SetDimmed(bool isDimmed) {
    const Color color = isDimmed ? lockColor : kWhite;
    lockShade.SetActive(isDimmed);
    for (const Picture& image : lockContentsImages) {
        image.SetColor(color);
    }
    for (const Label& text : lockTexts) {
        text.SetColor(color);
    }
}

} // namespace varnok

#pragma once

#include <optional>
#include <vector>

#include "engine/view/Widget.h"

namespace varnok {

/// Dims a feature's button and hangs a padlock on it. It starts unlocked, and always lets taps through.
class ContentsLock : public Widget {
public:
    using Widget::Widget;

    /// `contentsOpen` says what it takes to open the feature; without it the text stays.
    void SetContsLock(bool isLock, std::optional<std::string_view> contentsOpen = std::nullopt);

    /// Dimmed, but without the padlock.
    void SetContentDarkMode();

    // Parts that the template's shade does not cover. They take `lockColor` when dimmed, and are white otherwise.
    std::vector<Picture> lockContentsImages;
    std::vector<Label> lockTexts;
    Color lockColor = Color::Rgb(0xAAAAAA);

private:
    void SetDimmed(bool isDimmed);

    Node lockShade{this, "lockShade"};
    Node lockImage{this, "lockImage"};
    Label contentsOpenText{this, "contentsOpenText"};
};

} // namespace varnok

#pragma once

#include "sdk/views/SdkView.h"

namespace varnok {

/// Asks whether to leave the game, which is the first choice.
class ExitView : public SdkView {
public:
    using SdkView::SdkView;

private:
    Button quitButton{this, "quitButton", [this] { Choose(Choice::First); }};
    Button cancelButton{this, "cancelButton", [this] { Choose(Choice::Close); }};
};

} // namespace varnok

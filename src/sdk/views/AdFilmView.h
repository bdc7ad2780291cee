#pragma once

#include "sdk/views/SdkView.h"

namespace varnok {

/// The short film that stands in for an advertisement. Its end is the first choice; closing leaves it early.
class AdFilmView : public SdkView {
public:
    static constexpr int kSeconds = 5;

    using SdkView::SdkView;

protected:
    void OnFrame() override;

private:
    Bar progressBar{this, "progressBar"};
    Label countdownText{this, "countdownText"};
    int framesPlayed = 0;
};

} // namespace varnok

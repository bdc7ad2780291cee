#pragma once

#include <array>
#include <string>

#include "core/popups/CPopupBase.h"

namespace varnok {

/// A loading message with running dots. Its opener closes it.
class LoadingPopup : public CPopupBase {
public:
    using CPopupBase::CPopupBase;

    static constexpr int kNoPercent = -1;

    void SetLoadingText(std::string_view text, int completePercent = kNoPercent);

    /// Follows the share of the charts that has loaded.
    void SetTableLoadingPopup(std::string_view text);

    bool IsIgnoreBackButton() const override { return true; }

protected:
    void OnCreated() override { Start(RunDots()); }

private:
    Routine RunDots();
    Routine FollowCharts();

    std::array<Label, 3> loadingTexts{{{this, "loadingText1"}, {this, "loadingText2"}, {this, "loadingText3"}}};
    Bar progressBar{this, "progressBar"};
};

} // namespace varnok

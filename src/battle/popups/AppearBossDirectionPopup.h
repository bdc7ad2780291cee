#pragma once

#include "core/popups/CPopupBase.h"

namespace varnok {

/// Announces a boss for two seconds, and closes itself. The battle and its buttons go on beneath it.
class AppearBossDirectionPopup : public CPopupBase {
public:
    using CPopupBase::CPopupBase;

    void SetAppearBossDirectionPopup(std::string_view bossName, std::string_view bossDesc);

    bool IsIgnoreBackButton() const override { return true; }

private:
    Node showRoot{this, "showRoot"};
    Node banner{this, "banner"};
    Label bossNameText{this, "bossNameText"};
    Label bossDescText{this, "bossDescText"};
};

} // namespace varnok

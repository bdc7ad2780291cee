#pragma once

#include "core/popups/CPopupBase.h"

namespace varnok {

/// The banner of a level gained in battle. It closes itself.
class LevelUpPopup_InGame : public CPopupBase {
public:
    using CPopupBase::CPopupBase;

    /// `actLevelUpDirectionEnd` runs after the banner has left the stack.
    void SetLevelUpPopup(int currentLevel, Action actLevelUpDirectionEnd);

    bool IsIgnoreBackButton() const override { return true; }

private:
    Label currentLevelText{this, "currentLevelText"};
    Node levelUpDirectionRoot{this, "levelUpDirectionRoot"};
};

} // namespace varnok

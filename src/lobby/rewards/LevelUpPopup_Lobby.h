#pragma once

#include "core/popups/CPopupBase.h"
#include "engine/Slot.h"

namespace varnok {

/// Offers the reward of one level, and after its claim opens again for the next.
class LevelUpPopup_Lobby : public CPopupBase {
public:
    using CPopupBase::CPopupBase;

    /// Opens one if a level waits to be paid, and says whether it did.
    static bool OpenIfDue();

    void SetLevelUpPopup();
    void OnClickGetReward();

    bool IsIgnoreBackButton() const override { return true; }

    /// The lobby goes on with its entry once the last level is paid.
    static inline Slot<void()> actUpdateOpenPopupStateInner;

protected:
    eSound popupOpenSoundType() const override { return eSound::Stage_Level_Up; }

private:
    Node levelUpDirectionRoot{this, "levelUpDirectionRoot"};
    Label currentLevelText{this, "currentLevelText"};
    Picture levelUpRewardTypeImage{this, "levelUpRewardTypeImage"};
    Label levelUpRewardValueText{this, "levelUpRewardValueText"};
    Button okButton{this, "okButton", [this] { OnClickGetReward(); }};
};

} // namespace varnok

#pragma once

#include "core/popups/CPopupBase.h"
#include "rules/rewards/OfflineReward.h"

namespace varnok {

/// What was earned while the game was closed. It closes only by being claimed, as it stands or doubled.
class OfflineRewardPopup : public CPopupBase {
public:
    using CPopupBase::CPopupBase;

    /// `onClaimed` runs when the summary of the claim is dismissed.
    void SetOfflineRewardPopup(float totalSeconds, Action onClaimed);

    void OnClickDirectGain();
    void OnClickRewardGain();

    bool IsIgnoreBackButton() const override { return true; }

protected:
    eSound popupOpenSoundType() const override { return eSound::Common_Popup_Open; }

private:
    void GetOfflineRewardGain(int multyple);

    Label offlineTimeText{this, "offlineTimeText"};
    Node rewardRoot{this, "rewardRoot"};
    Button directGainButton{this, "directGainButton", [this] { OnClickDirectGain(); }};
    Button rewardGainButton{this, "rewardGainButton", [this] { OnClickRewardGain(); }};

    OfflineReward reward;
    Action action;
};

} // namespace varnok

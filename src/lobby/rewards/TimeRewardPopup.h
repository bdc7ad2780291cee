#pragma once

#include "core/popups/CPopupBase.h"
#include "engine/Routine.h"
#include "rules/rewards/TimeReward.h"

namespace varnok {

/// One upgrade of a store: what it gives now, and its price, its level lock or its maximum.
class TimeRewardUpgradeInfo : public Widget {
public:
    using Widget::Widget;

    /// `actUpdateInfo` rebuilds the whole popup after a purchase.
    void SetInfo(TimeRewardTrack track, int kind, Action actUpdateInfo);
    void UpdateView();
    void OnClickUpgrade();

private:
    Label titleText{this, "titleText"};
    Label descText{this, "descText"};
    Picture priceTypeImage{this, "priceTypeImage"};
    Label priceValueText{this, "priceValueText"};
    Label unlockLevelText{this, "unlockLevelText"};
    Button upgradeObj{this, "upgradeObj", [this] { OnClickUpgrade(); }};
    Node maxLevelObj{this, "maxLevelObj"};

    TimeRewardTrack track = TimeRewardTrack::BaseAmout;
    int kind = 0;
    Action actUpdateInfo;
};

/// The stores that fill with time, the game closed or not: one shown at a time, with its three upgrades.
class TimeRewardPopup : public CPopupBase {
public:
    using CPopupBase::CPopupBase;

    /// (Re)builds the shown store, and restarts the count of the seconds.
    void SetPopup();
    void OnClickGetReward();
    void OnClickAllGetReward();
    void OnClickLeft();
    void OnClickRight();
    void OnClickClose() override;

protected:
    eSound popupOpenSoundType() const override { return eSound::Common_Popup_Open; }

private:
    void ShowCharge();
    Routine CountSeconds();
    /// What the store pays by the clock; nothing when it is too early.
    std::optional<int64_t> Claim(int kind);

    Label timeRewardNameText{this, "timeRewardNameText"};
    Label timeRewardTimeText{this, "timeRewardTimeText"};
    Bar timeRewardTimeFillAmount{this, "timeRewardTimeFillAmount"};
    Picture rewardTypeImage{this, "rewardTypeImage"};
    Label rewardValueText{this, "rewardValueText"};
    Button getRewardButton{this, "getRewardButton", [this] { OnClickGetReward(); }};
    Button allGetRewardButton{this, "allGetRewardButton", [this] { OnClickAllGetReward(); }};
    Button leftButton{this, "leftButton", [this] { OnClickLeft(); }};
    Button rightButton{this, "rightButton", [this] { OnClickRight(); }};
    Child<TimeRewardUpgradeInfo> amountUpgrade{this, "amountUpgrade"};
    Child<TimeRewardUpgradeInfo> intervalUpgrade{this, "intervalUpgrade"};
    Child<TimeRewardUpgradeInfo> limitUpgrade{this, "limitUpgrade"};

    int currentRewardTypeIndex = 0;
    TimeRewardQuote quote;
    RoutineHandle refresh;
};

} // namespace varnok

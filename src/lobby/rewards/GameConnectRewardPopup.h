#pragma once

#include "core/popups/CPopupBase.h"
#include "rules/badges/ContentUpdateState.h"
#include "rules/rewards/PlayTimeReward.h"
#include "shop/ShopPopup.h"

namespace varnok {

struct GuestBookTable;

/// One track's reward for a length of play: locked until it is reached, then claimable, then claimed for the day.
class GameConnectRewardInfo : public Widget {
public:
    using Widget::Widget;

    void SetGameConnectRewardInfo(const GuestBookTable& row, PlayTimeTrack track, Action actUpdateConnectList);
    void UpdateInfo();
    void OnClickReceive();

private:
    Label rewardValueText{this, "rewardValueText"};
    Node lockPanel{this, "lockPanel"};
    Node lockImage{this, "lockImage"};
    Node checkImage{this, "checkImage"};
    Button button{this, "button", [this] { OnClickReceive(); }};

    const GuestBookTable* guestBookTable = nullptr;
    PlayTimeTrack track = PlayTimeTrack::Free;
    Action actUpdateConnectList;
};

/// A length of play and its three rewards.
class GameConnectRewardRow : public Widget {
public:
    using Widget::Widget;

    void SetRow(const GuestBookTable& row, const Action& actUpdateConnectList);
    void UpdateInfo();

private:
    Label thresholdText{this, "thresholdText"};
    Child<GameConnectRewardInfo> freeInfo{this, "freeInfo"};
    Child<GameConnectRewardInfo> adsInfo{this, "adsInfo"};
    Child<GameConnectRewardInfo> purchaseInfo{this, "purchaseInfo"};
};

/// Gems for the time played today, at each of the chart's lengths; the day's reset starts them again.
class GameConnectRewardPopup : public CPopupBase {
public:
    using CPopupBase::CPopupBase;

    void SetPopup();
    void UpdateConnectList();
    void OnClickAllGain();
    void OnClickClose() override;

protected:
    eSound popupOpenSoundType() const override { return eSound::Common_Popup_Open; }

private:
    Label currentConnectTimeText{this, "currentConnectTimeText"};
    List rowRoot{this, "rowRoot"};
    Button allGainButton{this, "allGainButton", [this] { OnClickAllGain(); }};
    /// The third track is the guest book's, which the shop sells.
    Button shopButton{this, "shopButton", [] { ShopPopup::Open(eShopCategory::NicePackage); }};

    std::vector<GameConnectRewardRow*> liRows;
};

/// Lit while today's play has reached a reward not yet claimed.
class GameConnectReward_Once : public ContentUpdateState_Once {
public:
    explicit GameConnectReward_Once(Show show)
        : ContentUpdateState_Once(eLobbyContentStateType_Once::GameConnectReward, std::move(show)) {}

protected:
    bool IsWaiting() const override;
};

} // namespace varnok

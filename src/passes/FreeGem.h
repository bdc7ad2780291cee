#pragma once

#include <string_view>

#include "engine/Routine.h"
#include "engine/view/Widget.h"
#include "rules/badges/ContentUpdateState.h"

namespace varnok {

/// The press on the shop's free gem: while no cooldown runs, a rewarded advert, and for it the product's gems, the
/// cooldown, a notice for its end and the summary. False when a cooldown ran and nothing happened.
/// `afterReward` runs once the reward has been granted.
bool PressFreeGem(std::string_view purchaseCode, Action afterReward = {});

/// Clears a cooldown that has passed, and gives the seconds still left (0 when the gem may be taken).
double CheckFreeGemCooldown();

/// The shop's tile of the free gem: its amount, and while it rests, the time left, counted down each second.
class RewardAdsGemPackage : public Widget {
public:
    using Widget::Widget;

    void SetPackage(std::string_view code);
    /// Also after a reward and at the end of the countdown.
    void CheckRewardAdsBox();

protected:
    void OnEnabled() override;

private:
    void OnClickPurchase();
    Routine RewardAdsBoxTimeAsync(double seconds);

    Label packangeNameText{this, "packangeNameText"};
    Label productValueText{this, "productValueText"};
    Label timeText{this, "timeText"};
    Button onClickPurchaseButton{this, "onClickPurchaseButton", [this] { OnClickPurchase(); }};

    std::string purchaseCode;
    bool isRewardAdsGemTimeComplete = false;
    RoutineHandle rewardAdsGemTimeCoroutine;
};

/// Lit while the free gem may be taken.
class ShopFreeGem_Once : public ContentUpdateState_Once {
public:
    explicit ShopFreeGem_Once(Show show)
        : ContentUpdateState_Once(eLobbyContentStateType_Once::ShopFreeGem, std::move(show)) {}

protected:
    bool IsWaiting() const override;
};

} // namespace varnok

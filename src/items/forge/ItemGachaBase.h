#pragma once

#include "engine/view/Widget.h"
#include "rules/draws/ForgeDraws.h"

namespace varnok {

struct GachaBoxTable;

/// One box of a main type's popup: its prices, its free draw or cooldown, and its rates. What sets the three boxes
/// apart is their kind's descriptor.
class ItemGachaBase : public Widget {
public:
    using Widget::Widget;

    /// `price2` is the ten-draw row, or null. `actUpdateGachaRewardState` refreshes the milestone after a draw.
    void SetForgeItemGacha(eGachaBoxKind kind, const GachaBoxTable* price1, const GachaBoxTable* price2,
                           Action actUpdateGachaRewardState = {});

    /// The one-draw, or the rare box's only draw.
    void OnClickPurchasePrice1(Button pressed);
    void OnClickPurchasePrice2(Button pressed);
    /// Ten times the ten-draw, at once.
    void OnClickPurchasePrice2_rate5(Button pressed);
    void OnClickRateInfo();

    /// After one of its draws was granted: its cooldown and the milestone may have moved.
    void OnDrawGranted();

    /// The free one-draw of the epic box, or the rare box, can be used now.
    bool IsReady() const { return isReady; }

private:
    void Purchase(const DrawOrder& order, Button pressed);
    void ShowPrice(const GachaBoxTable* row, int times, const Picture& image, const Label& count,
                   const Label& value) const;
    /// Reads the saved end time against the clock, and shows the countdown or the box as ready.
    void CheckCooldown();
    Routine Countdown();
    std::string_view MainType() const;

    Label boxNameText{this, "boxNameText"};
    Picture boxImage{this, "boxImage"};
    Button rateInfoButton{this, "rateInfoButton", [this] { OnClickRateInfo(); }};
    Button price1Button{this, "price1Button", [this] { OnClickPurchasePrice1(price1Button); }};
    Picture priceType1Image{this, "priceType1Image"};
    Label priceType1CountText{this, "priceType1CountText"};
    Label priceValue1Text{this, "priceValue1Text"};
    Button price2Button{this, "price2Button", [this] { OnClickPurchasePrice2(price2Button); }};
    Picture priceType2Image{this, "priceType2Image"};
    Label priceType2CountText{this, "priceType2CountText"};
    Label priceValue2Text{this, "priceValue2Text"};
    Button price3Button{this, "price3Button", [this] { OnClickPurchasePrice2_rate5(price3Button); }};
    Picture priceType3Image{this, "priceType3Image"};
    Label priceType3CountText{this, "priceType3CountText"};
    Label priceValue3Text{this, "priceValue3Text"};
    Node freeBoxTimeRoot{this, "freeBoxTimeRoot"};
    Label freeBoxTimeText{this, "freeBoxTimeText"};
    Node freeBoxFreeMentTextRoot{this, "freeBoxFreeMentTextRoot"};

    eGachaBoxKind kind = eGachaBoxKind::Common;
    const GachaBoxTable* gachaBoxTablePrice1 = nullptr;
    const GachaBoxTable* gachaBoxTablePrice2 = nullptr;
    Action actUpdateGachaRewardState;
    bool isReady = false;
    RoutineHandle countdown;
};

} // namespace varnok

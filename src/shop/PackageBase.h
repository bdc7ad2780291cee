#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/Routine.h"
#include "engine/view/Widget.h"
#include "shop/PackageKinds.h"

namespace varnok {

struct ShopEventPeriodTable;
struct ShopTable;

/// One product's tile in the shop: its name, picture and amounts, its price and limit, and the buy button, all as
/// its kind and its first row's price say.
class PackageBase : public Widget {
public:
    using Widget::Widget;

    void SetPackage(const PackageKind& kind, std::string_view code);
    /// The sold-out cover, the limit line and which of a gem pack and its twin shows. A cover never lifts while the
    /// shop is open.
    void UpdatePurchaseState();

    const std::string& purchaseCode() const { return code; }

protected:
    void OnEnabled() override;

private:
    void SetPicture();
    void SetAmount();
    void SetPrice();
    void SetLabels();
    /// A subscription's gems of each day, beside what it gives at once.
    void SetDailyProduct();
    void ShowSoldOut();
    /// Whether the tile is on show beside its twin; true for a tile without one.
    bool IsTwinShown() const;
    /// An event's tile: shown only inside its sale window, with the time left unless it is sold out.
    void SetPurchasetState();
    void SetRemainTime(const ShopEventPeriodTable& period);
    Routine RemainTimeAsync(double seconds);

    void OnClickPurchase();

    Label packangeNameText{this, "packangeNameText"};
    Picture productImage{this, "productImage"};
    Label productValueText{this, "productValueText"};
    Label eventProductValueText{this, "eventProductValueText"};
    std::vector<Node> productRows = BindAll<Node>(this, "productRow");
    std::vector<Picture> productTypeImages = BindAll<Picture>(this, "productTypeImage");
    std::vector<Label> productValueTexts = BindAll<Label>(this, "productRowText");
    /// The buy button's word, then the captions of the kinds that have them.
    std::vector<Label> localeTexts{Label(this, "onClickPurchaseButton"), Label(this, "localeText1"),
                                   Label(this, "localeText2")};
    Label purchaseLimitText{this, "purchaseLimitText"};
    Node purchaseLimitOnRoot{this, "purchaseLimitOnRoot"};
    Button onClickPurchaseButton{this, "onClickPurchaseButton", [this] { OnClickPurchase(); }};
    Node dailyProductObj{this, "dailyProductObj"};
    Picture dailyProductTypeImage{this, "dailyProductTypeImage"};
    Label dailyProductValueText{this, "dailyProductValueText"};
    Node periodObj{this, "periodObj"};
    Label periodText{this, "periodText"};
    Node oneTimePurchaseLimitBG{this, "oneTimePurchaseLimitBG"};
    Label oneTimePurchaseLimitText{this, "oneTimePurchaseLimitText"};

    const PackageKind* kind = nullptr;
    std::string code;
    std::span<const ShopTable> liShopTables;
    RoutineHandle remainTimeCoroutine;
};

} // namespace varnok

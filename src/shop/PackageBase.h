#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/view/Widget.h"
#include "shop/PackageKinds.h"

namespace varnok {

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

private:
    void SetPicture();
    void SetAmount();
    void SetPrice();
    void SetLabels();
    void ShowSoldOut();
    /// Whether the tile is on show beside its twin; true for a tile without one.
    bool IsTwinShown() const;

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

    const PackageKind* kind = nullptr;
    std::string code;
    std::span<const ShopTable> liShopTables;
};

} // namespace varnok

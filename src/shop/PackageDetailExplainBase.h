#pragma once

#include <span>
#include <string>
#include <vector>

#include "core/popups/CPopupBase.h"

namespace varnok {

struct ShopTable;

/// The details of a product priced in money, before it is bought: what it holds, the bonus and daily gems, and the
/// price. Each product names its template; every template binds the same fields.
class PackageDetailExplainBase : public CPopupBase {
public:
    using CPopupBase::CPopupBase;

    void SetPackageDetialExplainBase(std::string_view popupType, std::string_view purchaseCode, Action purchaseAction);
    void SetPackageType(std::string_view popupType);

    void OnClickPurchase();
    void OnClickWithdraw();

private:
    Label packageNameText{this, "packageNameText"};
    Label packageExplainText{this, "packageExplainText"};
    std::vector<Node> packageProductRows = BindAll<Node>(this, "packageProductRow");
    std::vector<Picture> packageProductTypeImages = BindAll<Picture>(this, "packageProductTypeImage");
    std::vector<Label> packageProductValueTexts = BindAll<Label>(this, "packageProductValueText");
    Label packageProductBonusValueText{this, "packageProductBonusValueText"};
    Label packageDailyProductValueText{this, "packageDailyProductValueText"};
    Button onClickPurchaseButton{this, "onClickPurchaseButton", [this] { OnClickPurchase(); }};
    Button onClickWithdrawButton{this, "onClickWithdrawButton", [this] { OnClickWithdraw(); }};
    Node packageExtraObj{this, "packageExtraObj"};
    Label packageExtraText{this, "packageExtraText"};
    Label packageExtraText2{this, "packageExtraText2"};
    Node noticeRoot{this, "noticeRoot"};
    Label localeText{this, "localeText0"};
    Label localeTMPText{this, "localeTMPText0"};

    std::string code;
    std::span<const ShopTable> liShopTables;
    Action actPurchaseAction;
    bool isFirstBuy = false;
};

} // namespace varnok

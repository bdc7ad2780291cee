#pragma once

#include <array>
#include <vector>

#include "core/popups/CPopupBase.h"
#include "shop/PackageKinds.h"
#include "widgets/GameBasicCoins.h"

namespace varnok {

class PackageBase;

/// The shop: eight tabs of product tiles and a coin bar with the rift and mileage points.
class ShopPopup : public CPopupBase {
public:
    using CPopupBase::CPopupBase;

    /// Opens the shop on that tab.
    static void Open(eShopCategory category);

    void SetShopPopup(eShopCategory category);
    void OnClickCategory(eShopCategory category);
    /// After a purchase: each shown tile's sold-out state.
    void UpdatePurchaseState();
    void UpdateGameBasicCoins(bool, bool, bool, bool) override;

    eShopCategory categoryIndex() const { return selected; }

private:
    /// A tab's tiles are made when it is first shown: the shop holds some ninety, and making them all at once made
    /// the shop the slowest popup to open.
    void FillTab(eShopCategory tab);

    Child<GameBasicCoins> coinBar{this, "gameBasicCoins"};
    Label riftPointText{this, "riftPointText"};
    Label mileagePointText{this, "mileagePointText"};
    Label freeNoteText{this, "localeTMPText0"};
    std::vector<Button> categoryButtons = BindAll<Button>(this, "categoryButton");
    std::vector<Label> categoryLabels = BindAll<Label>(this, "categoryButton");
    std::vector<List> productsOfCategories = BindAll<List>(this, "products");

    std::vector<PackageBase*> liPackages;
    std::array<bool, kShopCategoryCount> filledTabs{};
    eShopCategory selected = eShopCategory::NicePackage;
};

} // namespace varnok

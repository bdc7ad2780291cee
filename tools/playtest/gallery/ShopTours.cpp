#include "data/CDataManager.h"
#include "state/UserData.h"
#include "tools/playtest/gallery/Gallery.h"

namespace varnok {

/// Every tab of the shop, with a product sold out, both kinds of product details, and the first-purchase gift.
void ShopTour(Tour& tour) {
    tour.game.Enter();
    UserData& user = CDataManager::userData();
    user.dicOneTimePurchaseLimitData.At("staterpack_5500").isPurchase = true;
    user.coinData.SetCurrentCoin("RiftPoint", 12'500);
    user.coinData.SetCurrentCoin("MileagePoint", 2'200);
    tour.Visit("firstPurchaseIcon", "first-purchase");
    tour.Open("shopTab", "shop-specials");
    tour.Visit("PackageBase[1]/onClickPurchaseButton", "shop-package-details");
    constexpr const char* kTabs[] = {"gems", "legends", "companions", "coins", "rift", "mileage", "events"};
    for (int tab = 1; tab <= std::ssize(kTabs); ++tab) {
        tour.Open("categoryButton" + std::to_string(tab), std::string("shop-") + kTabs[tab - 1]);
        if (tab == 1) {
            tour.Visit("PackageBase[0]/onClickPurchaseButton", "shop-gem-details");
        }
    }
    tour.game.Back();
}

} // namespace varnok

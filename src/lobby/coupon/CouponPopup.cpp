#include "lobby/coupon/CouponPopup.h"

#include "core/popups/CPopupManager.h"
#include "core/popups/CommonTextPopup.h"
#include "data/CDataManager.h"
#include "data/TextIds.h"
#include "lobby/coupon/CouponReply.h"
#include "net/Backend.h"
#include "state/GachaBoxes.h"
#include "state/UserData.h"
#include "widgets/draws/ItemGachaOpenPopup.h"
#include "widgets/rewards/ContentsGainPopup.h"

namespace varnok {
namespace {

void GrantCoins(const CouponReply::Coins& coins) {
    UserData& user = CDataManager::userData();
    user.coinData.AddCoin(coins.coinType, coins.amount);
    user.SetCoinData(true);
}

/// What the draws give is owned once the bag is saved, whether or not a popup stays to show it.
ItemList GrantDraws(const CouponReply::Draws& draws) {
    ItemList items = GetGachaBoxList(draws.count, draws.box->gachaBoxServerTableName);
    if (items.empty()) {
        return items;
    }
    UserData& user = CDataManager::userData();
    for (const ItemPtr& item : items) {
        user.AddItemData(item);
    }
    user.SetInventoryData(true);
    user.CheckItemBookFirstGain_List(items);
    return items;
}

} // namespace

void CouponPopup::OnClickGetCoupon() {
    const BackendReturnObject reply = Backend::Coupon.UseCoupon(inputField.Text());
    if (!reply.IsSuccess()) {
        if (const std::optional<int> notice = CouponReply::FindNotice(reply.GetMessage())) {
            ShowToast(CDataManager::GetStrExTableLocale(*notice));
        }
        inputField.SetText("");
        return;
    }
    const CouponReply::Reward reward = CouponReply::Read(reply.GetReturnValuetoJSON());
    if (std::holds_alternative<CouponReply::Empty>(reward)) {
        ShowToast(CDataManager::GetStrExTableLocale(TextId::CouponEmpty));
    } else if (const auto* coins = std::get_if<CouponReply::Coins>(&reward)) {
        GrantCoins(*coins);
        CloseThis();
        OpenPopup<ContentsGainPopup>().SetContentsProductGain({{CoinGain{coins->coinType, coins->amount}}});
    } else if (const auto* draws = std::get_if<CouponReply::Draws>(&reward)) {
        // The coupon popup stays under the box, for the next code.
        if (ItemList items = GrantDraws(*draws); !items.empty()) {
            OpenPopup<ItemGachaOpenPopup>().SetItemGachaOpenPopup(draws->box->gachaBoxImageResName, *draws->box,
                                                                  std::move(items));
        }
    }
}

} // namespace varnok

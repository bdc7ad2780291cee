/*
 * Turns a typed coupon code into a stored reward and then shows it. OnClickGetCoupon peeks at the
 * code, reads the reply into a reward, draws any box items, and only then changes the user's data,
 * between the opening of a SaveTogether and its Finish. The result is shown after Finish succeeds,
 * so a failed draw or save ends the method with no popup.
 */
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

void GrantCoins(UserData& user, const CouponReply::Coins& coins) {
    user.coinData.AddCoin(coins.coinType, coins.amount);
    user.SetCoinData(true);
}

// Each item goes into the user's data before the inventory is marked and the item book is checked
// against the whole list.
void GrantItems(UserData& user, const ItemList& items) {
    for (const ItemPtr& item : items) {
        user.AddItemData(item);
    }
    user.SetInventoryData(true);
    user.CheckItemBookFirstGain_List(items);
}

} // namespace

void CouponPopup::OnClickGetCoupon() {
    const std::string code = inputField.Text();
    // Only asks what the coupon gives: it is spent by the save that stores its reward.
    const BackendReturnObject reply = Backend::Coupon.PeekCoupon(code);
    if (!reply.IsSuccess()) {
        // A refusal that matches no known notice shows no toast, yet the field is cleared either
        // way.
        if (const std::optional<int> notice = CouponReply::FindNotice(reply.GetMessage())) {
            ShowToast(CDataManager::GetStrExTableLocale(*notice));
        }
        inputField.SetText("");
        return;
    }
    const CouponReply::Reward reward = CouponReply::Read(reply.GetReturnValuetoJSON());
    // At most one of these two pointers is set; an Empty or Unknown reward leaves both null, and
    // the branches below rely on that.
    const auto* coins = std::get_if<CouponReply::Coins>(&reward);
    const auto* draws = std::get_if<CouponReply::Draws>(&reward);
    // The box is drawn first; a draw that fails spends nothing.
    ItemList items = draws ? GetGachaBoxList(draws->count, draws->box->gachaBoxServerTableName) : ItemList();
    if (draws && items.empty()) {
        return;
    }
    UserData& user = CDataManager::userData();
    {
        // Both grants have to happen while this object lives and before Finish, so that the coupon
        // code and its reward belong to one save.
        SaveTogether together(user);
        together.SetCoupon(code);
        if (coins) {
            GrantCoins(user, *coins);
        }
        if (draws) {
            // The list is still whole here; it is moved away only when the box popup opens.
            GrantItems(user, items);
        }
        if (!together.Finish()) {
            return;
        }
    }
    if (coins) {
        // The coins pointer refers to the local reward, not to the popup, so it is still good
        // after closing.
        CloseThis();
        OpenPopup<ContentsGainPopup>().SetContentsProductGain({{CoinGain{coins->coinType, coins->amount}}});
    } else if (draws) {
        // The coupon popup stays under the box, for the next code.
        OpenPopup<ItemGachaOpenPopup>().SetItemGachaOpenPopup(draws->box->gachaBoxImageResName, *draws->box,
                                                              std::move(items));
    } else {
        ShowToast(CDataManager::GetStrExTableLocale(TextId::CouponEmpty));
    }
}

} // namespace varnok

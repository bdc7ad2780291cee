/*
 * Carries a purchase from product id to popups. Purchase finds the product, tests for a refusal,
 * draws the boxes, applies the grant to the user's data and passes it to ShowPurchase, which opens
 * the popups and sends the analytics. Everything that can stop a purchase comes before the grant
 * is applied, so a stopped purchase leaves the user's data as it was.
 */
#include "shop/CShopManager.h"

#include <stdexcept>

#include "base/Log.h"
#include "core/popups/CPopupManager.h"
#include "core/popups/CommonTextPopup.h"
#include "data/CDataManager.h"
#include "data/rows/GachaTables.h"
#include "data/rows/ShopTables.h"
#include "platform/CCorvexManager.h"
#include "platform/InGameLogAnalytics.h"
#include "shop/PackageDetailExplainBase.h"
#include "shop/ShopPopup.h"
#include "state/GachaBoxes.h"
#include "state/UserData.h"
#include "widgets/CutScenePopup.h"
#include "widgets/draws/ItemGachaOpenPopup.h"
#include "widgets/draws/SelectedGachaPopup.h"
#include "widgets/rewards/ContentsGainPopup.h"

namespace varnok {
namespace {

constexpr std::string_view kPetProductCode = "pet_miho_55000";
constexpr char kPetCutScene[] = "CutScene_Pet_4000";

// Coins are repacked as a CoinGain and an item is copied out of its pointer, which must not be
// null. Every other kind of gain is passed on as it is.
ContentInfo ToContentInfo(const ShopGain& gain) {
    return std::visit(
        [](const auto& given) -> ContentInfo {
            using T = std::decay_t<decltype(given)>;
            if constexpr (std::is_same_v<T, GainedCoin>) {
                return {CoinGain{given.coinType, given.amount}};
            } else if constexpr (std::is_same_v<T, ItemPtr>) {
                return {*given};
            } else {
                return {given};
            }
        },
        gain);
}

/// Asks the server for every box of the product; an empty list when one of them failed.
std::optional<std::vector<ItemList>> DrawBoxes(const ShopProduct& product) {
    // An empty vector is a success and means that the product has no boxes. Failure is the empty
    // optional, returned as soon as one box is unknown or draws no items.
    std::vector<ItemList> draws;
    for (const ShopDraw& draw : ListPurchaseDraws(product)) {
        if (!draw.box) {
            return std::nullopt;
        }
        ItemList items = GetGachaBoxList(draw.count, draw.box->gachaBoxServerTableName);
        if (items.empty()) {
            return std::nullopt;
        }
        draws.push_back(std::move(items));
    }
    return draws;
}

} // namespace

std::optional<PurchaseGrant> CShopManager::Purchase(std::string_view productId) {
    const std::optional<ShopProduct> product = FindShopProduct(productId);
    if (!product) {
        // An unknown id is the caller's error and throws, while a refusal or a failed draw is an
        // ordinary outcome and returns nothing.
        throw std::invalid_argument("No product " + std::string(productId));
    }
    UserData& user = CDataManager::userData();
    // Tested before the boxes, so that the server is not asked to draw for a product the player
    // cannot buy.
    if (const std::optional<PurchaseRefusal> refusal = FindPurchaseRefusal(user, *product)) {
        if (refusal->isLimited) {
            LogWarning(PurchaseLimitedMessage(productId));
        }
        if (refusal->notice) {
            ShowToast(refusal->notice->GetMessage());
        }
        return std::nullopt;
    }
    // All boxes are drawn before anything is granted: if the second of two fails, the first one's
    // items are dropped and the user keeps what they had.
    const std::optional<std::vector<ItemList>> draws = DrawBoxes(*product);
    if (!draws) {
        return std::nullopt;
    }
    PurchaseGrant grant = ApplyPurchase(user, *product, *draws);
    ShowPurchase(*product, grant);
    return grant;
}

void CShopManager::AssertPurchaseLimited(std::string_view productId) {
    // Purchase logs the same message and returns, whereas this throws it. It tests the limit
    // alone, not the other reasons for a refusal.
    if (IsPurchaseLimited(CDataManager::userData(), productId)) {
        throw std::runtime_error(PurchaseLimitedMessage(productId));
    }
}

void CShopManager::ShowPurchase(const ShopProduct& product, const PurchaseGrant& grant) {
    const ShopTable& first = product.First();
    const std::string name = CDataManager::GetStrTableLocale(first.productNameDesc);
    CPopupManager& popups = CPopupManager::Instance();
    // The detail popup of these two kinds is closed before the results open.
    if (first.productPopupType == "Package" || first.productPopupType == "Normal") {
        if (PackageDetailExplainBase* detail = popups.GetPopup<PackageDetailExplainBase>()) {
            detail->CloseThis();
        }
    }
    if (grant.isFirstPurchase) {
        CCorvexManager::SendAnalyticsEvent(CCorvexManager::AnalyticsEvent::First_purchase);
    }
    // A grant can ask for a summary and still hold no gains; then no summary opens, though the
    // shop's tiles are refreshed below.
    if (grant.opensSummary && !grant.gains.empty()) {
        std::vector<ContentInfo> contents;
        for (const ShopGain& gain : grant.gains) {
            contents.push_back(ToContentInfo(gain));
        }
        Action onOk;
        // The cut scene is handed over as the summary's OK action, so it needs the summary to
        // open. For other products the action stays empty.
        if (product.code == kPetProductCode) {
            onOk = [] { CutScenePopup::CheckCutScene(kPetCutScene); };
        }
        OpenPopup<ContentsGainPopup>().SetContentsProductGain(contents, name, onOk);
    }
    if (grant.drawnBox) {
        OpenPopup<ItemGachaOpenPopup>().SetItemGachaOpenPopup(grant.drawnBox->gachaBoxImageResName, *grant.drawnBox,
                                                              grant.drawn);
    }
    // Opens one popup per box the player may choose from, so a grant with two boxes opens two.
    for (const std::string& selectBox : grant.selectBoxes) {
        OpenPopup<SelectedGachaPopup>().SetSelectedGachaPopup(selectBox, name);
    }
    // The coin display is refreshed for every purchase, with or without a summary.
    popups.UpdateGameBasicCoins();
    // A purchase that opens no summary refreshes no tile either.
    if (ShopPopup* shop = popups.GetPopup<ShopPopup>(); shop && grant.opensSummary) {
        shop->UpdatePurchaseState();
    }
    // Sent for each completed purchase under the product's code, in addition to the event for a
    // first purchase.
    InGameLogAnalytics::Analytics::SendSingleEvent(product.code);
}

} // namespace varnok

/*
 * Fills the details popup of a product and runs the caller's purchase action when its buy button
 * is pressed. SetPackageDetialExplainBase stores the code, rows and action, sets the notices and
 * extra note, and ends with SetPackageType, which lays out the coin rows, bonus, daily gems and
 * price. The popup grants nothing itself: it checks the bag for equipment products and then hands
 * over to the action.
 */
#include "shop/PackageDetailExplainBase.h"

#include <algorithm>

#include "base/Format.h"
#include "base/Language.h"
#include "base/Settings.h"
#include "base/Text.h"
#include "core/CSoundManager.h"
#include "core/CSpriteManager.h"
#include "core/define/Numbers.h"
#include "core/popups/CommonTextPopup.h"
#include "data/CDataManager.h"
#include "data/TextIds.h"
#include "data/rows/ShopTables.h"
#include "rules/CGameUtils.h"
#include "rules/products/CPIDManager.h"
#include "shop/Prices.h"

namespace varnok {
namespace {

constexpr std::string_view kWithdrawalPage = "/withdrawal";

bool IsKorean() {
    return CurrentLanguage() == LanguageState::Korean;
}

} // namespace

void PackageDetailExplainBase::SetPackageDetialExplainBase(std::string_view popupType, std::string_view purchaseCode,
                                                           Action purchaseAction) {
    code = purchaseCode;
    liShopTables = CDataManager::dicShopTable.At(code);
    actPurchaseAction = std::move(purchaseAction);
    // Only a whole part between underscores counts: "varnokgem_event_3300" is a first purchase and
    // "varnokgem_3300" is not. SetPackageType reads the flag, so it has to be set before that
    // call.
    const std::vector<std::string> parts = Split(code, '_');
    isFirstBuy = std::ranges::find(parts, "event") != parts.end();
    const ShopTable& first = liShopTables.front();

    onClickWithdrawButton.SetActive(IsKorean());
    // The notices are the law's words in Korea, and are not shown elsewhere.
    noticeRoot.SetActive(IsKorean());
    if (IsKorean()) {
        localeText.SetText(CDataManager::GetStrExTableLocale(
            CPIDManager::IsImmediateProduct(first) ? TextId::ShopNoticeImmediate : TextId::ShopNoticeDelayed));
        localeTMPText.SetText(CDataManager::GetStrExTableLocale(TextId::ShopNoticeRefund));
    }

    // The extra block starts hidden and the first matching case fills it, so a product that
    // matches none shows no note.
    packageExtraObj.SetActive(false);
    if (CPIDManager::IsEqualShopPuchaseCode(ePIDList::RemoveAdsPack, first)) {
        packageExtraObj.SetActive(true);
        packageExtraText.SetText(CDataManager::GetStrExTableLocale(TextId::RemoveAdsNote));
        packageExtraText2.SetText("");
    } else if (CPIDManager::IsEqualShopPuchaseCode(ePIDList::GuestBookPack, first)) {
        packageExtraObj.SetActive(true);
        packageExtraText.SetText(CDataManager::GetStrExTableLocale(TextId::GuestBookNote));
        packageExtraText2.SetText("");
    } else if (CPIDManager::IsCoinGemProduct(first)) {
        // The texts are set in either case, but the block shows only for a first purchase. A pack
        // of 1000 reads "+ 500" here, the half that SetPackageType moves into the bonus.
        packageExtraObj.SetActive(isFirstBuy);
        packageExtraText.SetText(CDataManager::GetStrExTableLocale(TextId::FirstPurchaseBonus));
        packageExtraText2.SetText(Format("+ {0}", Define::GetThousandCutValue(first.productValue / 2)));
    }

    packageNameText.SetText(CDataManager::GetStrTableLocale(first.productNameDesc));
    packageExplainText.SetText("\n" + CDataManager::GetStrTableLocale(first.productExplainDesc));
    SetPackageType(popupType);
}

void PackageDetailExplainBase::SetPackageType(std::string_view popupType) {
    // Collecting the coin rows first lets them fill the slots from the top without gaps, wherever
    // they stand among the product's rows.
    std::vector<const ShopTable*> coins;
    for (const ShopTable& row : liShopTables) {
        if (row.productCategory == "Coin") {
            coins.push_back(&row);
        }
    }
    // Without a gem row the bonus and the daily amount are both 0, which hides their labels below.
    const auto gems = std::ranges::find(liShopTables, std::string_view("Gem"), &ShopTable::productType);
    const int bonus = gems == liShopTables.end() ? 0 : gems->productBonusValue;
    const int daily = gems == liShopTables.end() ? 0 : gems->dailyProductValue;
    for (size_t i = 0; i < packageProductRows.size(); ++i) {
        packageProductRows[i].SetActive(i < coins.size());
        if (i >= coins.size()) {
            continue;
        }
        packageProductTypeImages[i].SetSprite(CSpriteManager::GetDynamicSprites(coins[i]->productType));
        const int value = coins[i]->productValue;
        // A first purchase shows half the pack and the other half as its bonus, which the grant pays with the rest:
        // the two figures add up to what is paid.
        const int shown = isFirstBuy ? value / 2 : value;
        // With a value of 1000 and a bonus of 200, "Normal" gives "1,000 + 200", and "500 + 700"
        // on a first purchase. Taking the second half as value - shown keeps the odd unit: 1001
        // splits into 500 and 501. Other popup types show the plain value.
        packageProductValueTexts[i].SetText(popupType == "Normal"
                                                ? Format("{0} + {1}", Define::GetThousandCutValue(shown),
                                                         Define::GetThousandCutValue(value - shown + bonus))
                                                : Define::GetThousandCutValue(value));
    }
    onClickPurchaseButton.SetString("price", FormatCashPrice(liShopTables.front().priceValue));
    packageProductBonusValueText.SetActive(!coins.empty() && bonus != 0);
    packageProductBonusValueText.SetText(Define::GetThousandCutValue(bonus));
    packageDailyProductValueText.SetActive(!coins.empty() && daily != 0);
    packageDailyProductValueText.SetText(Define::GetThousandCutValue(daily));
}

void PackageDetailExplainBase::OnClickPurchase() {
    PlaySound(eSound::Common_Normal_Touch);
    // Each gacha row counts as one draw needing room in the bag. The test comes before the action,
    // so a full bag stops an equipment product before the purchase starts.
    const auto draws = std::ranges::count_if(liShopTables, [](const ShopTable& row) {
        return row.productCategory == "Selected_Gacha" || row.productCategory == "Gacha";
    });
    if (CPIDManager::IsEquipProduct(code) && !CGameUtils::IsEnoughBagSpace(static_cast<int>(draws))) {
        return;
    }
    // An empty action is allowed, and the press then does nothing more.
    if (actPurchaseAction) {
        actPurchaseAction();
    }
}

void PackageDetailExplainBase::OnClickWithdraw() {
    OpenAddress(Settings::Get().publisherUrl + std::string(kWithdrawalPage));
}

} // namespace varnok

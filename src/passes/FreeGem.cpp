#include "passes/FreeGem.h"

#include <stdexcept>

#include "core/CTimeManager.h"
#include "core/popups/CPopupManager.h"
#include "core/scenes/CSceneManager.h"
#include "data/CDataManager.h"
#include "data/rows/ShopTables.h"
#include "platform/CAdManager.h"
#include "platform/CCorvexManager.h"
#include "platform/InGameLogAnalytics.h"
#include "rules/badges/CContentUpdateStateManager.h"
#include "rules/passes/FreeGem.h"
#include "state/UserData.h"
#include "widgets/rewards/ContentsGainPopup.h"

namespace varnok {
namespace {

constexpr std::string_view kAnalyticsName = "Shop_Gem";
constexpr int kReadyNoticeTitle = 206;
constexpr int kReadyNoticeMessage = 207;

/// What the advert pays; it asks for nothing of the screen that was pressed.
void RewardFreeGem(const std::string& purchaseCode) {
    const std::optional<ShopProduct> product = FindShopProduct(purchaseCode);
    if (!product) {
        throw std::invalid_argument("No product " + purchaseCode);
    }
    InGameLogAnalytics::Analytics::SendRewardAds(kAnalyticsName);
    ClaimFreeGem(CDataManager::userData(), *product, CTimeManager::Now());
    CPopupManager::Instance().UpdateGameBasicCoins();
    const ShopTable& first = product->First();
    OpenPopup<ContentsGainPopup>().SetContentsProductGain(
        {ContentInfo{CoinGain{first.productType, first.productValue}}});
    if (CSceneManager::eNowScene() == eScene::LobbyScene) {
        CContentUpdateStateManager::Instance().UpdateContentUpdateState_NonSpreadOnces();
    }
    CCorvexManager::RegisterLocalPush(CCorvexManager::LocalPushId::ShopRewardAdsGem, kReadyNoticeTitle,
                                      kReadyNoticeMessage, first.priceValue);
}

} // namespace

bool PressFreeGem(std::string_view purchaseCode) {
    if (CheckFreeGemCooldown() > 0) {
        return false;
    }
    CAdManager::ShowRewardedAd(eRewardAdsRemoveType::AdFree,
                               [code = std::string(purchaseCode)] { RewardFreeGem(code); });
    return true;
}

double CheckFreeGemCooldown() {
    UserData& user = CDataManager::userData();
    ClearPassedFreeGemCooldown(user, CTimeManager::Now());
    return std::max(0.0, GetFreeGemSecondsLeft(user, CTimeManager::Now()));
}

bool ShopFreeGem_Once::IsWaiting() const {
    return IsFreeGemReady(CDataManager::userData(), CTimeManager::Now());
}

} // namespace varnok

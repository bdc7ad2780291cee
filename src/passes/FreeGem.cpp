/*
 * Pays the shop's free gem and draws its tile. A press goes through PressFreeGem, which checks the
 * cooldown and hands the ad manager an action that claims the gem, refreshes the coins on show and
 * opens the summary. The tile keeps a ready flag and one countdown; CheckRewardAdsBox sets both
 * from the saved cooldown, so it has to run again after a claim.
 */
#include "passes/FreeGem.h"

#include <stdexcept>

#include "core/CSoundManager.h"
#include "core/CTimeManager.h"
#include "core/define/Numbers.h"
#include "core/popups/CPopupManager.h"
#include "core/scenes/CSceneManager.h"
#include "data/CDataManager.h"
#include "data/TextIds.h"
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

/// What the advert pays; it asks for nothing of the screen that was pressed.
void RewardFreeGem(const std::string& purchaseCode) {
    const std::optional<ShopProduct> product = FindShopProduct(purchaseCode);
    // An unknown code throws here, before anything is claimed or announced.
    if (!product) {
        throw std::invalid_argument("No product " + purchaseCode);
    }
    InGameLogAnalytics::Analytics::SendRewardAds(kAnalyticsName);
    ClaimFreeGem(CDataManager::userData(), *product, CTimeManager::Now());
    CPopupManager::Instance().UpdateGameBasicCoins();
    const ShopTable& first = product->First();
    OpenPopup<ContentsGainPopup>().SetContentsProductGain(
        {ContentInfo{CoinGain{first.productType, first.productValue}}});
    // The claim above changes what the lobby's badges report, so they are read again after it, and
    // only while the lobby is the current scene.
    if (CSceneManager::eNowScene() == eScene::LobbyScene) {
        CContentUpdateStateManager::Instance().UpdateContentUpdateState_NonSpreadOnces();
    }
    CCorvexManager::RegisterLocalPush(CCorvexManager::LocalPushId::ShopRewardAdsGem, BuiltinId::FreeGemsReady,
                                      BuiltinId::WatchForGems, first.priceValue);
}

} // namespace

bool PressFreeGem(std::string_view purchaseCode, Action afterReward) {
    if (CheckFreeGemCooldown() > 0) {
        return false;
    }
    // The gift plays no video: with AdFree it is paid at once, and only a lost connection holds it back.
    CAdManager::ShowRewardedAd(eRewardAdsRemoveType::AdFree,
                               [code = std::string(purchaseCode), afterReward = std::move(afterReward)] {
                                   // The lambda owns a copy of the code, because the caller's
                                   // string_view may no longer point at live text when the video
                                   // ends.
                                   RewardFreeGem(code);
                                   if (afterReward) {
                                       afterReward();
                                   }
                               });
    return true;
}

void RewardAdsGemPackage::SetPackage(std::string_view code) {
    purchaseCode = code;
    const std::optional<ShopProduct> product = FindShopProduct(code);
    if (!product) {
        throw std::invalid_argument("No product " + purchaseCode);
    }
    packangeNameText.SetText(CDataManager::GetStrTableLocale(product->First().productNameDesc));
    onClickPurchaseButton.SetString("price", CDataManager::GetStrExTableLocale(TextId::FreeGemPrice));
    productValueText.SetText(Define::GetThousandCutValue(product->First().productValue));
    CheckRewardAdsBox();
}

void RewardAdsGemPackage::OnEnabled() {
    if (!purchaseCode.empty()) {
        CheckRewardAdsBox();
    }
}

// The old countdown is stopped before a new one may start; otherwise two routines would write to
// timeText in turn.
void RewardAdsGemPackage::CheckRewardAdsBox() {
    const double secondsLeft = CheckFreeGemCooldown();
    isRewardAdsGemTimeComplete = secondsLeft <= 0;
    timeText.SetActive(!isRewardAdsGemTimeComplete);
    rewardAdsGemTimeCoroutine.Stop();
    if (!isRewardAdsGemTimeComplete) {
        rewardAdsGemTimeCoroutine = Start(RewardAdsBoxTimeAsync(secondsLeft));
    }
}

void RewardAdsGemPackage::OnClickPurchase() {
    PlaySound(eSound::Common_Normal_Touch);
    if (!isRewardAdsGemTimeComplete) {
        return;
    }
    // PressFreeGem checks the cooldown again, so the flag above only spares a needless call. Just
    // the tile's redraw is tied to its lifetime; the payment does not use the tile.
    PressFreeGem(purchaseCode, WhileAlive([this] { CheckRewardAdsBox(); }));
}

// Counts in whole steps from the given value: 2.5 shows 2.5, 1.5 and 0.5, then ends after three
// waits. The closing check reads the clock again, and starts a new countdown if some time is still
// left.
Routine RewardAdsGemPackage::RewardAdsBoxTimeAsync(double seconds) {
    for (; seconds > 0; seconds -= 1) {
        timeText.SetText(Define::GetClockTimeString_WithHour(seconds));
        co_await Seconds(1);
    }
    CheckRewardAdsBox();
}

double CheckFreeGemCooldown() {
    UserData& user = CDataManager::userData();
    ClearPassedFreeGemCooldown(user, CTimeManager::Now());
    // Clamped at 0, so callers can take any positive value as still waiting.
    return std::max(0.0, GetFreeGemSecondsLeft(user, CTimeManager::Now()));
}

bool ShopFreeGem_Once::IsWaiting() const {
    return IsFreeGemReady(CDataManager::userData(), CTimeManager::Now());
}

} // namespace varnok

/*
 * Loads and shows rewarded videos, and decides what happens when none can be shown. ShowRewardedAd
 * either starts a loaded video or settles the request at once. The SDK's events are put in a
 * locked queue as member handlers, and OnFrame runs them later on its own thread. Closing a video
 * drops the ad object and prepares the next one, so one object serves one showing.
 */
#include "platform/CAdManager.h"

#include "base/Settings.h"
#include "core/CTimeManager.h"
#include "core/popups/CPopupManager.h"
#include "core/popups/CommonTextPopup.h"
#include "core/popups/ServerEventPopup.h"
#include "data/CDataManager.h"
#include "data/TextIds.h"
#include "engine/Guarded.h"
#include "engine/services/Device.h"
#include "net/NetworkCheck.h"
#include "sdk/SdkBridge.h"

namespace varnok {
namespace {

constexpr float kNoAdToastSeconds = 0.5f;

constexpr std::string_view kLoadPlacement = "reward_load";
constexpr std::string_view kShowPlacement = "reward_show";

Settings::AdIds CurrentAdIds() {
    switch (Device::GetPlatform()) {
    case Device::Platform::Android:
        return CAdManager::UseTestAd ? Settings::AdIds{"test-android", "test-android-reward"}
                                     : Settings::Get().androidAds;
    case Device::Platform::IPhone:
        return CAdManager::UseTestAd ? Settings::AdIds{"test-ios", "test-ios-reward"} : Settings::Get().iosAds;
    case Device::Platform::Desktop:
        break;
    }
    // Desktop has no ad ids, so the app and the video unit both get this placeholder.
    return {"NotSuport", "NotSuport"};
}

} // namespace

std::string CAdManager::AppId() {
    return CurrentAdIds().appId;
}

std::string CAdManager::RewardVideoUnitId() {
    return CurrentAdIds().rewardVideoUnitId;
}

void CAdManager::InitializeAdKit() {
    AdKit& kit = SdkBridge::Instance().Ads();
    if (!kit.IsInitialized()) {
        const int consent = kit.StoredConsent();
        // A stored consent of 0 is passed on as no value at all, so the kit can tell it from an
        // actual answer.
        kit.Initialize(AppId(), consent != 0 ? std::optional(consent) : std::nullopt);
    }
}

bool CAdManager::ShowRewardedAd(eRewardAdsRemoveType rewardAdsRemoveType, Action onShowRewardCompleted,
                                Action onAdClosed, Action onRewardDismissed) {
    // The connection is checked before AdFree, so even a reward without a video is not paid while
    // offline.
    if (NetworkCheck::bDisconnect) {
        CPopupManager::Instance().OpenServerPopup().SetClosingNotice(
            CDataManager::GetStrDefTableLocale(BuiltinId::RequestFailed), std::move(onRewardDismissed));
        return false;
    }
    if (rewardAdsRemoveType == eRewardAdsRemoveType::AdFree) {
        RunIfSet(onShowRewardCompleted);
        // The result tells whether a video was started, not whether the reward was paid: here the
        // reward action has run, yet the answer is false. onAdClosed is not called either, as
        // nothing was opened.
        return false;
    }
    // A missing manager is treated like a video that has not loaded, and ends in the notice below.
    if (CAdManager* manager = FindInstance(); manager && manager->isLoadedRewardVideo()) {
        return manager->ShowRewardVideo(std::move(onShowRewardCompleted), std::move(onAdClosed),
                                        std::move(onRewardDismissed));
    }
    ShowToast(CDataManager::GetStrExTableLocale(TextId::NoVideoReady), kNoAdToastSeconds,
              eCommonTextPopupType::ClickUnlockType_SizeSmall);
    RunIfSet(onRewardDismissed);
    return false;
}

bool CAdManager::ShowRewardedAd(Action onShowRewardCompleted, Action onAdClosed, Action onRewardDismissed) {
    return ShowRewardedAd(eRewardAdsRemoveType::None, std::move(onShowRewardCompleted), std::move(onAdClosed),
                          std::move(onRewardDismissed));
}

void CAdManager::LoadRewardVideo() {
    // The ad object and its events are created only when there is none; otherwise the existing
    // object is just asked to load.
    if (!isInitialzedRewardVideo()) {
        const Action ignore = [] {};
        RewardedVideoEvents events{
            .onLoaded = ignore,
            .onOpening = ignore,
            .onClosed = OnMainThread(&CAdManager::OnAdClosed),
            .onFailedToLoad = [post = OnMainThread(&CAdManager::OnAdFailedToLoad)](int /*errorCode*/) { post(); },
            .onFailedToShow = OnMainThread(&CAdManager::OnAdFailedToShow),
            .onClick = ignore,
            .onReward = OnMainThread(&CAdManager::OnAdReward),
        };
        m_rewardVideoAd = SdkBridge::Instance().Ads().CreateRewardedVideo(RewardVideoUnitId(), std::move(events));
    }
    m_rewardVideoAd->Load(kLoadPlacement);
}

bool CAdManager::ShowRewardVideo(Action onUserEarnedReward, Action onAdClosed, Action onAdFailedToShow) {
    if (!isInitialzedRewardVideo() || !isLoadedRewardVideo()) {
        RunIfSet(onAdFailedToShow);
        return false;
    }
    // The three actions are stored before Show, so that they are in place for any event it raises.
    // They replace those of the previous showing.
    m_onUserEarnedReward = std::move(onUserEarnedReward);
    m_onAdClosed = std::move(onAdClosed);
    m_onAdFailedToShow = std::move(onAdFailedToShow);
    m_rewardVideoAd->Show(kShowPlacement);
    return true;
}

void CAdManager::OnFrame() {
    auto& [lock, tasks] = *m_taskForMainThreadQueue;
    const std::scoped_lock held(lock);
    while (!tasks.empty()) {
        // Copied out first, because pop_front destroys the queue's own element.
        const Handler handler = tasks.front();
        tasks.pop_front();
        Guarded([this, handler] { (this->*handler)(); });
    }
}

Action CAdManager::OnMainThread(Handler handler) const {
    // The action holds the queue itself and not the manager, so an event that arrives late only
    // adds an entry and does not touch the manager.
    return [queue = m_taskForMainThreadQueue, handler] {
        const std::scoped_lock held(queue->lock);
        queue->tasks.push_back(handler);
    };
}

// Each of these runs a copy, since an action may show the next ad and so replace itself.
void CAdManager::OnAdReward() {
    RunIfSet(Action(m_onUserEarnedReward));
}

void CAdManager::OnAdClosed() {
    // Dropped before the reload, since LoadRewardVideo would otherwise keep using the video
    // already shown. As this handler comes from the queue, the ad is not destroyed inside its own
    // callback.
    m_rewardVideoAd.reset();
    // The next video is requested only once the server time has been updated, and only if the
    // manager still exists by then.
    CTimeManager::Instance().UpdateServerTime(WhileAlive([this](DateTime) { LoadRewardVideo(); }));
    RunIfSet(Action(m_onAdClosed));
}

void CAdManager::OnAdFailedToShow() {
    RunIfSet(Action(m_onAdFailedToShow));
}

} // namespace varnok

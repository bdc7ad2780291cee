#pragma once

#include <deque>
#include <memory>
#include <mutex>
#include <string>

#include "engine/Object.h"
#include "engine/Singleton.h"
#include "sdk/AdKit.h"

namespace varnok {

/// `AdFree` shows no ad and grants at once.
enum class eRewardAdsRemoveType { None, AdFree };

/// Keeps one rewarded video loaded, shows it when a feature asks, and brings the kit's events to the main thread.
class CAdManager : public Object, public Singleton<CAdManager> {
public:
    static inline bool UseTestAd = false;

    /// Both are "NotSuport" on a platform that is no phone.
    static std::string AppId();
    static std::string RewardVideoUnitId();

    /// Does nothing when the kit is already running.
    static void InitializeAdKit();

    /// True only when an ad went to the screen. Any of the actions may be empty. Those of a shown ad run frames
    /// later, so a widget passes them through WhileAlive, and a reward must not depend on one.
    ///
    /// `onAdClosed` runs whether or not the ad was watched; `onRewardDismissed` when none was or will be shown.
    static bool ShowRewardedAd(eRewardAdsRemoveType rewardAdsRemoveType, Action onShowRewardCompleted,
                               Action onAdClosed = {}, Action onRewardDismissed = {});
    static bool ShowRewardedAd(Action onShowRewardCompleted, Action onAdClosed = {}, Action onRewardDismissed = {});

    void LoadRewardVideo();
    bool ShowRewardVideo(Action onUserEarnedReward, Action onAdClosed, Action onAdFailedToShow);
    bool isLoadedRewardVideo() const { return m_rewardVideoAd && m_rewardVideoAd->IsLoaded(); }
    bool isInitialzedRewardVideo() const { return m_rewardVideoAd && m_rewardVideoAd->IsInitialized(); }

protected:
    void OnCreated() override { KeepAcrossScenes(); }
    void OnFrame() override;

private:
    using Handler = void (CAdManager::*)();

    /// All that the kit's thread touches. It is shared because the kit may raise an event after a restart.
    struct TaskQueue {
        std::recursive_mutex lock;
        std::deque<Handler> tasks;
    };

    Action OnMainThread(Handler handler) const;

    void OnAdReward();
    void OnAdClosed();
    void OnAdFailedToShow();
    void OnAdFailedToLoad() { m_rewardVideoAd.reset(); }

    const std::shared_ptr<TaskQueue> m_taskForMainThreadQueue = std::make_shared<TaskQueue>();
    std::shared_ptr<RewardedVideo> m_rewardVideoAd;

    // Of the ad shown last. They stay after it has closed, so that a late reward still pays.
    Action m_onUserEarnedReward;
    Action m_onAdClosed;
    Action m_onAdFailedToShow;
};

} // namespace varnok

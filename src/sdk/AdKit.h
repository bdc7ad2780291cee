#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Lifetime.h"

namespace varnok {

/// What a rewarded video reports. Any thread may raise these, and none may be empty.
struct RewardedVideoEvents {
    Action onLoaded;
    Action onOpening;
    Action onClosed;
    std::function<void(int errorCode)> onFailedToLoad;
    Action onFailedToShow;
    Action onClick;
    Action onReward;
};

/// One video that pays a reward when it is watched to its end.
class RewardedVideo {
public:
    virtual ~RewardedVideo() = default;

    /// It holds the kit's underlying ad.
    virtual bool IsInitialized() const = 0;
    virtual bool IsLoaded() const = 0;
    /// Ignored while an ad is loaded, and held while the kit is not ready.
    virtual void Load(std::string_view placement) = 0;
    virtual void Show(std::string_view placement) = 0;
};

/// The service that supplies rewarded videos.
class AdKit {
public:
    virtual ~AdKit() = default;

    virtual bool IsInitialized() const = 0;
    /// 0 while the device holds none.
    virtual int StoredConsent() const = 0;
    /// Without a consent state the kit settles one itself.
    virtual void Initialize(std::string_view appId, std::optional<int> consent) = 0;
    virtual std::shared_ptr<RewardedVideo> CreateRewardedVideo(std::string unitId, RewardedVideoEvents events) = 0;
};

} // namespace varnok

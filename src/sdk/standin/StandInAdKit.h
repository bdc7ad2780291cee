#pragma once

#include "engine/Object.h"
#include "sdk/AdKit.h"

namespace varnok {

/// An ad kit whose only advertisement is a short film of the game's own. It needs no network and collects nothing.
class StandInAdKit : public Object, public AdKit {
public:
    bool IsInitialized() const override { return isInitialized; }
    int StoredConsent() const override;
    void Initialize(std::string_view appId, std::optional<int> consent) override;
    std::shared_ptr<RewardedVideo> CreateRewardedVideo(std::string unitId, RewardedVideoEvents events) override;

    /// How the next ads behave, for a test.
    struct Script {
        bool failsToLoad = false;
        bool failsToShow = false;
        bool rewardsAfterClosing = false;
    } script;

private:
    class Video;

    Routine BecomeReady(int consent);
    Routine Load(std::shared_ptr<Video> video);
    Routine Play(std::shared_ptr<Video> video);

    bool isInitialized = false;
};

} // namespace varnok

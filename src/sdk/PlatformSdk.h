#pragma once

#include <vector>

#include "sdk/PlatformTypes.h"

namespace varnok {

/// The publisher's platform: accounts, notices, pushes and its own views.
///
/// A call with a callback answers exactly once, in a later frame, on the main thread and in call order, also offline.
/// The game waits for these answers without a time-out.
class PlatformSdk {
public:
    using ProviderCallback = SdkCallback<std::optional<ProviderInfo>>;
    using EngagementHandler = std::function<void(EngagementEventType kind, EngagementEventState state)>;

    virtual ~PlatformSdk() = default;

    virtual SdkConfiguration& Configuration() = 0;
    virtual void NotifyLanguageChanged() = 0;

    /// The value says whether a silent sign-in is worth trying.
    virtual void Setup(SdkCallback<bool> done) = 0;
    virtual void SignInSilently(PlayerCallback done) = 0;
    /// Answers when the player has signed in, closed the view or met a conflict, which gives the other player.
    virtual void ShowSignIn(PlayerCallback done) = 0;
    virtual void ShowAppleSignInCancelled(SdkCallback<> done) = 0;
    virtual void SignOut(SdkCallback<> done) = 0;
    virtual std::optional<PlatformPlayer> CurrentPlayer() const = 0;

    /// Those that can be linked on this device.
    virtual std::vector<ProviderType> Providers() const = 0;
    virtual void Connect(ProviderType provider, PlayerCallback done) = 0;
    virtual void Disconnect(ProviderType provider, PlayerCallback done) = 0;
    /// Without lines it is the plain view. The answer holds the player who goes on.
    virtual void ShowConflict(int64_t otherPlayerId, std::vector<ConflictLine> summary, PlayerCallback done) = 0;
    /// Told whenever the device's account at a provider changes.
    virtual void SetProviderChangeListener(ProviderCallback listener) = 0;
    virtual void CheckProvider(ProviderType provider, ProviderCallback done) = 0;

    // These two show their own notice, and answer when it has been dismissed.
    virtual void CheckMaintenance(SdkCallback<> done) = 0;
    virtual void CheckBlacklist(SdkCallback<> done) = 0;

    virtual void GetRemotePush(SdkCallback<RemotePush> done) = 0;
    virtual void SetRemotePush(RemotePush setting, SdkCallback<RemotePush> done) = 0;
    virtual void GetForegroundPush(SdkCallback<ForegroundPush> done) = 0;
    virtual void SetForegroundPush(ForegroundPush setting, SdkCallback<ForegroundPush> done) = 0;
    /// Replaces the push of the same id.
    virtual void RegisterLocalPush(const LocalPush& push) = 0;
    virtual void UnregisterAllLocalPushes() = 0;

    virtual void ShowPromotion(PromotionType type, bool isForced, SdkCallback<PromotionEventType> done) = 0;
    virtual void ShowExit(SdkCallback<PromotionEventType> done) = 0;
    virtual void ShowOfferwall() = 0;
    virtual void ShowTerms() = 0;
    virtual void ShowInquiry() = 0;
    virtual void ShowMyInquiry() = 0;
    virtual void ShowProfile(int64_t playerId) = 0;
    virtual void SetEngagementReady(SdkCallback<> done) = 0;
    virtual void SetEngagementHandler(EngagementHandler handler) = 0;

    virtual void SendAnalyticsEvent(std::string_view name) = 0;
};

} // namespace varnok

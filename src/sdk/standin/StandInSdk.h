/*
 * Declares the platform kit together with the state its calls share. Requests run through the call
 * queue, the account flows and the registry client work on one device store, and local pushes are
 * kept beside them. What a phone would report by itself comes in through the two Report methods,
 * which pass it to the listener or handler set by the game.
 */
#pragma once

#include "sdk/standin/AccountFlows.h"
#include "sdk/standin/CallQueue.h"
#include "sdk/standin/LocalPushes.h"
#include "sdk/views/PageView.h"

namespace varnok {

/// A platform of our own: accounts from the companion server's registry, and views drawn with the game's kit.
class StandInSdk : public Object, public PlatformSdk {
public:
    // The analytics object is kept by reference and must outlive this one.
    StandInSdk(const SdkOptions& options, MobileAnalytics& analytics);

    // Hands out the live configuration, so a caller's edits take effect without a setter.
    SdkConfiguration& Configuration() override { return configuration; }
    /// Each view reads its texts as it opens, so there is nothing to redraw.
    void NotifyLanguageChanged() override { queue.called("NotifyLanguageChanged"); }

    void Setup(SdkCallback<bool> done) override;
    void SignInSilently(PlayerCallback done) override;
    void ShowSignIn(PlayerCallback done) override;
    void ShowAppleSignInCancelled(SdkCallback<> done) override;
    void SignOut(SdkCallback<> done) override;
    // Read from the store at once, without the queue; empty when the store holds no player.
    std::optional<PlatformPlayer> CurrentPlayer() const override { return store.player; }

    std::vector<ProviderType> Providers() const override;
    void Connect(ProviderType provider, PlayerCallback done) override;
    void Disconnect(ProviderType provider, PlayerCallback done) override;
    void ShowConflict(int64_t otherPlayerId, std::vector<ConflictLine> summary, PlayerCallback done) override;
    void SetProviderChangeListener(ProviderCallback listener) override;
    void CheckProvider(ProviderType provider, ProviderCallback done) override;

    void CheckMaintenance(SdkCallback<> done) override;
    void CheckBlacklist(SdkCallback<> done) override;

    void GetRemotePush(SdkCallback<RemotePush> done) override;
    void SetRemotePush(RemotePush setting, SdkCallback<RemotePush> done) override;
    void GetForegroundPush(SdkCallback<ForegroundPush> done) override;
    void SetForegroundPush(ForegroundPush setting, SdkCallback<ForegroundPush> done) override;
    void RegisterLocalPush(const LocalPush& push) override;
    void UnregisterAllLocalPushes() override;

    void ShowPromotion(PromotionType type, bool isForced, SdkCallback<PromotionEventType> done) override;
    void ShowExit(SdkCallback<PromotionEventType> done) override;
    void ShowOfferwall() override;
    void ShowTerms() override;
    void ShowInquiry() override;
    void ShowMyInquiry() override;
    void ShowProfile(int64_t playerId) override;
    void SetEngagementReady(SdkCallback<> done) override;
    void SetEngagementHandler(EngagementHandler handler) override { engagementHandler = std::move(handler); }

    void SendAnalyticsEvent(std::string_view name) override;

    // For tests: the calls and their scripted answers, and what only a phone would report.
    CallQueue& Calls() { return queue; }
    const std::vector<PendingPush>& PendingPushes() const { return store.pushes; }
    void ReportProviderChange(const ProviderInfo& deviceAccount);
    // Does nothing while no handler is set.
    void ReportEngagement(EngagementEventType kind, EngagementEventState state) const;

private:
    // These are coroutines that use this object after they suspend, so it has to stay alive until
    // they finish.
    Task<SdkAnswer<>> ShowPage(Page page);
    Task<SdkAnswer<>> NoticeMaintenance(int64_t askedInFrame);
    Task<SdkAnswer<>> NoticeBarring();
    Task<SdkAnswer<PromotionEventType>> ShowNews(bool isForced);
    Task<SdkAnswer<PromotionEventType>> AskAboutExit();

    MobileAnalytics& analytics;
    SdkConfiguration configuration;
    // Members are built in the order they are declared: the registry is given the store, and the
    // account flows are given both. Keep these three in this order.
    DeviceStore store;
    RegistryClient registry;
    AccountFlows accounts{*this, registry, store};
    // A reference to the child that Add creates, as is the one below; both are used by nearly all
    // calls.
    CallQueue& queue = Add<CallQueue>();
    LocalPushes& localPushes = Add<LocalPushes>(store);

    ProviderCallback providerChangeListener;
    // Filled by ReportProviderChange and read by CheckProvider. It lives in memory and is not part
    // of the store.
    std::map<ProviderType, ProviderInfo> deviceAccounts;
    EngagementHandler engagementHandler;
    // Starts below frame zero, so the first check is not taken for one that a notice has already
    // answered.
    int64_t maintenanceDismissedInFrame = -1;
};

} // namespace varnok

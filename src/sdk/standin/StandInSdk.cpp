/*
 * Answers the game's platform calls within the process. Most public methods pass a task to the
 * call queue with the method's name and the caller's callback: ready answers are wrapped by
 * Succeed, account work comes from the account flows, and pages are coroutines that keep a view
 * open until the player chooses. The two notices first ask the registry for its status and show a
 * page if a flag is set. The stored player, push settings and reported device accounts are shared
 * between calls, so a setter changes them at once and its callback merely confirms it.
 */
#include "sdk/standin/StandInSdk.h"

#include "base/Format.h"
#include "base/JsonValueExtention.h"
#include "engine/services/Device.h"
#include "sdk/ProviderLooks.h"
#include "sdk/views/ExitView.h"

namespace varnok {
namespace {

constexpr std::string_view kAppId = "varnok";

/// The work of a call whose answer is known when it is made.
template <class Value>
Task<SdkAnswer<Value>> Succeed(Value value) {
    // Being a coroutine lets a ready value take the same path through the queue as work that has
    // to wait. The value is a by-value parameter, so the coroutine owns it until it runs.
    SdkAnswer<Value> answer;
    answer.value = std::move(value);
    co_return answer;
}

// A missing key counts as not flagged, so a notice needs an explicit true in the reply.
bool IsFlagged(const RegistryReply& status, std::string_view key) {
    const Json* flag = status.body.Find(key);
    return flag && *flag == Json(true);
}

/// Our own words, and below them the operator's.
std::string Notice(SdkText text, const RegistryReply& status, std::string_view key) {
    // With the built-in text "Closed" and the detail "Back at nine", the page reads "Closed", an
    // empty line, then "Back at nine". An empty detail adds no blank lines.
    const std::string detail = SafeGetString(status.body, key);
    return detail.empty() ? TextOf(text) : TextOf(text) + "\n\n" + detail;
}

// The number is the caller's, while the providers come from the stored player. Nobody signed in is
// described like a guest: the number, then the warning instead of the provider lines.
std::string DescribeProfile(int64_t playerId, const std::optional<PlatformPlayer>& player) {
    std::string text = Format(TextOf(SdkText::PlayerNumber), playerId) + '\n';
    if (!player || CorvexExtention::IsGuest(*player)) {
        return text + '\n' + TextOf(SdkText::GuestWarning);
    }
    for (const auto& [type, provider] : player->providers) {
        text += Format("\n{0}: {1}", ProviderTitle(type), provider.providerUserId);
    }
    return text;
}

/// A restart leaves the game without its texts for a frame or two.
bool HasTexts() {
    return CDataManager::Instance() != nullptr;
}

// Coroutines that open a view wait here first, because the texts are read from the data manager.
Routine UntilTextsExist() {
    const auto hasTexts = &HasTexts;
    co_await Until(hasTexts);
}

} // namespace

StandInSdk::StandInSdk(const SdkOptions& options, MobileAnalytics& analytics)
    : analytics(analytics), store(options), registry(options.serverAddress, store) {
    configuration.appId = kAppId;
}

// Always worth trying: this is asked once a process, and someone may sign in before the next restart.
void StandInSdk::Setup(SdkCallback<bool> done) {
    queue.Ask("Setup", Succeed(true), std::move(done));
}

void StandInSdk::SignInSilently(PlayerCallback done) {
    queue.Ask("SignInSilently", accounts.SignInSilently(), std::move(done));
}

void StandInSdk::ShowSignIn(PlayerCallback done) {
    queue.Ask("ShowSignIn", accounts.SignIn(Providers()), std::move(done));
}

void StandInSdk::ShowAppleSignInCancelled(SdkCallback<> done) {
    queue.Ask("ShowAppleSignInCancelled", ShowPage({SdkText::Notices, TextOf(SdkText::SignInCancelled)}),
              std::move(done));
}

void StandInSdk::SignOut(SdkCallback<> done) {
    queue.Ask("SignOut", accounts.SignOut(), std::move(done));
}

// An iPhone gets two Apple entries, and every other platform gets Google in their place.
std::vector<ProviderType> StandInSdk::Providers() const {
    using enum ProviderType;
    if (Device::GetPlatform() == Device::Platform::IPhone) {
        return {CORVEX, SIGNIN_APPLE, APPLE, FACEBOOK};
    }
    return {CORVEX, GOOGLE, FACEBOOK};
}

void StandInSdk::Connect(ProviderType provider, PlayerCallback done) {
    queue.Ask("Connect", accounts.Connect(provider), std::move(done));
}

void StandInSdk::Disconnect(ProviderType provider, PlayerCallback done) {
    queue.Ask("Disconnect", accounts.Disconnect(provider), std::move(done));
}

void StandInSdk::ShowConflict(int64_t otherPlayerId, std::vector<ConflictLine> summary, PlayerCallback done) {
    queue.Ask("ShowConflict", accounts.SettleConflict(otherPlayerId, std::move(summary)), std::move(done));
}

void StandInSdk::SetProviderChangeListener(ProviderCallback listener) {
    // There is no callback to answer, so the call is just noted in the queue. An empty listener
    // turns the reports off.
    queue.called("SetProviderChangeListener");
    providerChangeListener = std::move(listener);
}

void StandInSdk::CheckProvider(ProviderType provider, ProviderCallback done) {
    // The account is looked up when the call is made, so a change reported while the answer is
    // queued is not in it. A provider without a reported account gives an empty optional, not a
    // failure.
    const auto known = deviceAccounts.find(provider);
    const auto account = known == deviceAccounts.end() ? std::nullopt : std::optional(known->second);
    queue.Ask("CheckProvider", Succeed(account), std::move(done));
}

void StandInSdk::CheckMaintenance(SdkCallback<> done) {
    // The frame is read here and not in the coroutine, so that the check keeps the time it was
    // asked even if it runs after an earlier notice was dismissed.
    queue.Ask("CheckMaintenance", NoticeMaintenance(Time::FrameCount()), std::move(done));
}

void StandInSdk::CheckBlacklist(SdkCallback<> done) {
    queue.Ask("CheckBlacklist", NoticeBarring(), std::move(done));
}

void StandInSdk::GetRemotePush(SdkCallback<RemotePush> done) {
    queue.Ask("GetRemotePush", Succeed(store.remotePush), std::move(done));
}

void StandInSdk::SetRemotePush(RemotePush setting, SdkCallback<RemotePush> done) {
    // Stored and saved before the answer is queued, so a GetRemotePush made right after this
    // already sees the new setting.
    store.remotePush = setting;
    store.Save();
    queue.Ask("SetRemotePush", Succeed(setting), std::move(done));
}

void StandInSdk::GetForegroundPush(SdkCallback<ForegroundPush> done) {
    queue.Ask("GetForegroundPush", Succeed(localPushes.display), std::move(done));
}

void StandInSdk::SetForegroundPush(ForegroundPush setting, SdkCallback<ForegroundPush> done) {
    localPushes.display = setting;
    queue.Ask("SetForegroundPush", Succeed(setting), std::move(done));
}

void StandInSdk::RegisterLocalPush(const LocalPush& push) {
    queue.called("RegisterLocalPush");
    localPushes.Register(push);
}

void StandInSdk::UnregisterAllLocalPushes() {
    queue.called("UnregisterAllLocalPushes");
    localPushes.UnregisterAll();
}

void StandInSdk::ShowPromotion(PromotionType /*type*/, bool isForced, SdkCallback<PromotionEventType> done) {
    // The type plays no part; what is shown depends on isForced alone.
    queue.Ask("ShowPromotion", ShowNews(isForced), std::move(done));
}

void StandInSdk::ShowExit(SdkCallback<PromotionEventType> done) {
    queue.Ask("ShowExit", AskAboutExit(), std::move(done));
}

void StandInSdk::ShowOfferwall() {
    // The empty callback means that nobody is told when the page closes. The other pages without a
    // callback do the same.
    queue.Ask("ShowOfferwall", ShowPage({SdkText::Notices, TextOf(SdkText::NoOffers)}), {});
}

void StandInSdk::ShowTerms() {
    queue.Ask("ShowTerms", ShowPage({SdkText::Terms, TextOf(SdkText::TermsPage)}), {});
}

void StandInSdk::ShowInquiry() {
    std::string text = TextOf(SdkText::SupportPage);
    if (store.player) {
        text += "\n\n" + Format(TextOf(SdkText::PlayerNumber), store.player->playerId);
    }
    queue.Ask("ShowInquiry", ShowPage({SdkText::Support, text}), {});
}

void StandInSdk::ShowMyInquiry() {
    queue.Ask("ShowMyInquiry", ShowPage({SdkText::MyInquiries, TextOf(SdkText::NoInquiries)}), {});
}

void StandInSdk::ShowProfile(int64_t playerId) {
    queue.Ask("ShowProfile", ShowPage({SdkText::Profile, DescribeProfile(playerId, store.player)}), {});
}

void StandInSdk::SetEngagementReady(SdkCallback<> done) {
    queue.Ask("SetEngagementReady", Succeed(std::monostate()), std::move(done));
}

void StandInSdk::SendAnalyticsEvent(std::string_view name) {
    // Goes straight to the analytics and does not pass through the call queue.
    analytics.LogEvent(name, Json::Object({{"channel", "platform"}}));
}

void StandInSdk::ReportProviderChange(const ProviderInfo& deviceAccount) {
    // Recorded before the listener is told, so a listener that calls CheckProvider gets the new
    // account. A second report for the same provider replaces the first.
    deviceAccounts[deviceAccount.providerType] = deviceAccount;
    if (providerChangeListener) {
        providerChangeListener({{}, deviceAccount});
    }
}

void StandInSdk::ReportEngagement(EngagementEventType kind, EngagementEventState state) const {
    if (engagementHandler) {
        engagementHandler(kind, state);
    }
}

// The page is taken by value because the coroutine suspends before using it, and a reference to
// the caller's temporary could dangle by then. The button, the close button and the back key all
// end the page with the same answer, and leaving the scope destroys the view.
Task<SdkAnswer<>> StandInSdk::ShowPage(Page page) {
    co_await UntilTextsExist();
    const OpenView<PageView> view(*this);
    view->SetPage(page);
    co_await view->NextChoice();
    co_return SdkAnswer<>();
}

// Checks often come in a cluster. One notice answers all those that were asked before it was dismissed.
Task<SdkAnswer<>> StandInSdk::NoticeMaintenance(int64_t askedInFrame) {
    SdkAnswer<> answer;
    // If a notice was dismissed in frame 120, a check asked in frame 118 or 120 returns here
    // without a request, while one asked in frame 121 asks the registry again.
    if (askedInFrame <= maintenanceDismissedInFrame) {
        co_return answer;
    }
    const RegistryReply status = co_await registry.Status();
    if (IsFlagged(status, "maintenance")) {
        // ShowPage waits too, but its argument is built before it starts, and building the notice
        // already reads a text.
        co_await UntilTextsExist();
        auto page = ShowPage({SdkText::Notices, Notice(SdkText::Maintenance, status, "notice")});
        co_await page;
        maintenanceDismissedInFrame = Time::FrameCount();
    }
    // The registry's own result is passed on, so a failed request reaches the caller as a failure.
    // Maintenance itself does not change the code.
    answer.result = status.result;
    co_return answer;
}

Task<SdkAnswer<>> StandInSdk::NoticeBarring() {
    const RegistryReply status = co_await registry.Status();
    SdkAnswer<> answer;
    answer.result = status.result;
    if (IsFlagged(status, "barred")) {
        co_await UntilTextsExist();
        auto page = ShowPage({SdkText::Notices, Notice(SdkText::Barred, status, "reason"), SdkText::Quit});
        co_await page;
        // Replaces the registry's code once the page is closed, which is how the caller tells a
        // barred player from one who may go on. No dismissal is remembered here, so each check of
        // a barred player shows the page again.
        answer.result.code = SdkCode::kBarredNoticeEnded;
    }
    co_return answer;
}

// This platform runs no campaigns, so only a player who asks for the news sees a page.
Task<SdkAnswer<PromotionEventType>> StandInSdk::ShowNews(bool isForced) {
    if (isForced) {
        auto page = ShowPage({SdkText::Notices, TextOf(SdkText::NoNews)});
        co_await page;
    }
    // The answer is Close whether or not a page was shown.
    co_return co_await Succeed(PromotionEventType::Close);
}

Task<SdkAnswer<PromotionEventType>> StandInSdk::AskAboutExit() {
    co_await UntilTextsExist();
    const OpenView<ExitView> view(*this);
    const SdkView::Choice choice = co_await view->NextChoice();
    // Just the quit button counts as Exit; cancel, a close button and the back key all give Close.
    co_return co_await Succeed(choice == SdkView::Choice::First ? PromotionEventType::Exit : PromotionEventType::Close);
}

} // namespace varnok

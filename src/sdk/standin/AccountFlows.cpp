/*
 * Carries the player's choices from a view to the registry and turns the outcome into one
 * PlayerAnswer. SignIn and Connect share AskForAccount and differ in the registry call they hand
 * it. Each loop waits for a choice, runs the call through Attempt, and ends on an answer or on
 * Close. The store is only read here, to see whether anyone is signed in; RegistryClient is what
 * changes it.
 */
#include "sdk/standin/AccountFlows.h"

#include <algorithm>

#include "engine/services/HttpMessage.h"
#include "protocol/RegistryTerms.h"
#include "sdk/views/AccountView.h"
#include "sdk/views/ConflictView.h"
#include "sdk/views/SdkText.h"
#include "sdk/views/SignInView.h"

namespace varnok {
namespace {

using Choice = SdkView::Choice;

struct Explanation {
    std::string_view error;
    SdkText text;
};

constexpr Explanation kExplanations[] = {
    {RegistryTerms::kBadName, SdkText::BadName},
    {RegistryTerms::kBadPassphrase, SdkText::BadPassphrase},
    {RegistryTerms::kWrongPassphrase, SdkText::WrongPassphrase},
    {RegistryTerms::kAlreadyLinked, SdkText::AlreadyLinked},
    {RegistryTerms::kInvalidSession, SdkText::SessionEnded},
};

// Under kNetwork the errorCode is an HttpFailure, as ReadReply fills it. For other codes
// errorMessage is the registry's own term, and one without a row in the table gets the general
// Refused text.
SdkText Explain(const SdkResult& result) {
    if (result.code == SdkCode::kNetwork) {
        // Trying again cannot help there, and the connection itself is fine.
        constexpr int kUntrusted = static_cast<int>(HttpFailure::UntrustedCertificate);
        return result.errorCode == kUntrusted ? SdkText::UntrustedCertificate : SdkText::Unreachable;
    }
    const Explanation* known = std::ranges::find(kExplanations, result.errorMessage, &Explanation::error);
    return known == std::end(kExplanations) ? SdkText::Refused : known->text;
}

PlayerAnswer Bare(int code) {
    PlayerAnswer answer;
    answer.result.code = code;
    return answer;
}

/// Keeps the view busy while the call is out. None when it failed, and the view now says why.
Task<std::optional<PlayerAnswer>> Attempt(SdkView* view, Task<RegistryReply> call) {
    view->SetFault({});
    view->SetBusy(true);
    const RegistryReply reply = co_await call;
    view->SetBusy(false);
    // Goes by the player and not by the code: a conflict brings the other player along, so it
    // counts as an answer, ends the view's loop and reaches the caller as kConflict.
    if (reply.player) {
        co_return reply.ToAnswer();
    }
    view->SetFault(TextOf(Explain(reply.result)));
    co_return std::nullopt;
}

} // namespace

Task<PlayerAnswer> AccountFlows::SignInSilently() {
    if (!store.player) {
        co_return Bare(SdkCode::kNotSignedIn);
    }
    const RegistryReply reply = co_await registry.Resume();
    co_return reply.ToAnswer();
}

Task<PlayerAnswer> AccountFlows::SignIn(std::vector<ProviderType> providers) {
    const OpenView<SignInView> view(owner);
    view->SetProviders(providers);
    while (true) {
        const Choice choice = co_await view->NextChoice();
        if (choice == Choice::Close) {
            co_return Bare(SdkCode::kSignInClosed);
        }
        if (view->ChosenProvider() == ProviderType::GUEST) {
            auto attempt = Attempt(&*view, registry.SignInAsGuest());
            if (const std::optional<PlayerAnswer> answer = co_await attempt) {
                co_return *answer;
            }
            continue;
        }
        view->SetActive(false);
        const PlayerAnswer answer = co_await AskForAccount(view->ChosenProvider(), &RegistryClient::SignIn);
        // Only closing the account view gives kCancelled. The provider list was kept open but
        // inactive, so the player can go back to it and choose again.
        if (answer.result.code != SdkCode::kCancelled) {
            co_return answer;
        }
        view->SetActive(true);
    }
}

Task<SdkAnswer<>> AccountFlows::SignOut() {
    if (store.player) {
        co_await registry.SignOut();
    }
    // The answer is the same whatever the registry replied, and also when nobody was signed in.
    co_return SdkAnswer<>();
}

Task<PlayerAnswer> AccountFlows::Connect(ProviderType provider) {
    if (!store.player) {
        co_return Bare(SdkCode::kNotSignedIn);
    }
    co_return co_await AskForAccount(provider, &RegistryClient::Link);
}

Task<PlayerAnswer> AccountFlows::Disconnect(ProviderType provider) {
    const RegistryReply reply = co_await registry.Unlink(provider);
    co_return reply.ToAnswer();
}

Task<PlayerAnswer> AccountFlows::SettleConflict(int64_t otherPlayerId, std::vector<ConflictLine> summary) {
    if (!store.player) {
        co_return Bare(SdkCode::kNotSignedIn);
    }
    const OpenView<ConflictView> view(owner);
    view->SetPlayers(*store.player, otherPlayerId, summary);
    while (true) {
        const Choice choice = co_await view->NextChoice();
        if (choice == Choice::Close) {
            co_return Bare(SdkCode::kCancelled);
        }
        // Close has been dealt with above, so any choice but First means switching to the other
        // player.
        const bool keeps = choice == Choice::First;
        auto attempt =
            Attempt(&*view, registry.Settle(keeps ? RegistryTerms::kKeepCurrent : RegistryTerms::kSwitchToOther));
        if (std::optional<PlayerAnswer> answer = co_await attempt) {
            // Replaces the registry's code, so that the caller can tell from the code alone which
            // player goes on.
            answer->result.code = keeps ? SdkCode::kConflictKept : SdkCode::kConflictSwitched;
            co_return *answer;
        }
    }
}

Task<PlayerAnswer> AccountFlows::AskForAccount(ProviderType provider, AccountCall send) {
    const OpenView<AccountView> view(owner);
    view->SetProvider(provider);
    while (true) {
        const Choice choice = co_await view->NextChoice();
        if (choice == Choice::Close) {
            co_return Bare(SdkCode::kCancelled);
        }
        // The name and passphrase are read afresh on each round, so a corrected entry is what goes
        // out after a refusal.
        auto attempt = Attempt(&*view, (registry.*send)({provider, view->AccountName(), view->Passphrase()}));
        if (const std::optional<PlayerAnswer> answer = co_await attempt) {
            co_return *answer;
        }
    }
}

} // namespace varnok

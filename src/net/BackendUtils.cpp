/*
 * Turns failed commands into a log line and, where popups exist, a toast, a notice or a retry
 * question. Refusals are sorted by status code, while commands that got no answer gather behind a
 * single question held in a function-level static. A notice that restarts or quits takes
 * precedence over that question and discards its waiting retries.
 */
#include "net/BackendUtils.h"

#include "base/Log.h"
#include "base/Text.h"
#include "core/popups/CPopupManager.h"
#include "core/popups/CommonTextPopup.h"
#include "core/popups/ReconfirmTextPopup.h"
#include "core/popups/ServerEventPopup.h"
#include "core/scenes/CSceneManager.h"
#include "data/CDataManager.h"
#include "data/TextIds.h"
#include "net/ZRNetManager.h"

namespace varnok {
namespace {

// Built-in messages.

// Texts of the StringEx chart.

/// The one question whether to try again, and the requests that wait for its answer.
struct RetryQuestion {
    // Weak, so it turns empty when the popup goes away; the code reads that as no question being
    // shown.
    Weak<ReconfirmTextPopup> popup;
    std::vector<Action> retries;
};

RetryQuestion& ShownQuestion() {
    static RetryQuestion question;
    return question;
}

void RetryAll() {
    // The list is emptied before the first retry runs. A retry that fails again may queue itself
    // through ShowServerErrReconfirmPopup, and then adds to the fresh list, not to the one being
    // walked.
    for (const Action& retry : std::exchange(ShownQuestion().retries, {})) {
        RunIfSet(retry);
    }
}

/// A notice that restarts or quits answers the retry question too, which it replaces.
void ShowNotice(std::string_view text, ServerErrorAction action) {
    CPopupManager* popups = CPopupManager::FindInstance();
    if (!popups) {
        return;
    }
    // The comparison depends on the order of the ServerErrorAction values: actions above DoNothing
    // close the question, while a DoNothing notice leaves it open with its retries.
    if (ReconfirmTextPopup* question = ShownQuestion().popup.Get(); question && action > ServerErrorAction::DoNothing) {
        ShownQuestion().retries.clear();
        popups->ClosePopup(*question);
    }
    CGameUtils::ShowServerErrPopup(text, action);
}

void ShowNicknameFault(int text) {
    if (CPopupManager::FindInstance()) {
        ShowToast(CDataManager::GetStrExTableLocale(text));
    }
}

void EndSession(StatusCode code, int text) {
    const PlatformIdentity identity = ZRNetManager::actGetIdentity();
    // A guest who is signed out can never get back to his account.
    const bool wouldLoseGuest = code == StatusCode::Unauthorized && identity.isGuest;
    // Example: a guest refused with Unauthorized sees the notice but is not passed to actRefused,
    // whereas the same guest refused with Maintenance is, provided the identity is set up.
    if (identity.isSetup && !wouldLoseGuest) {
        ZRNetManager::actRefused(code);
    }
    ShowNotice(CDataManager::GetStrDefTableLocale(text), ServerErrorAction::Quit);
}

} // namespace

void BackendUtils::ShowServerErrPopup(const BackendReturnObject& result) const {
    LogWarning(Format("A command failed: {0} {1}", result.GetStatusCode(), result.GetMessage()));
    // A status that is not a number counts as 0, so the switch still picks a case.
    switch (const auto code = static_cast<StatusCode>(ParseInt(result.GetStatusCode()).value_or(0))) {
    // Logged only. Write in GameInfoData.cpp makes this reply itself when nobody is signed in, so
    // such a save does not disturb the player.
    case StatusCode::NotLoggedIn:
        return;
    case StatusCode::Unauthorized:
        return EndSession(code, BuiltinId::SignInExpired);
    case StatusCode::Maintenance:
        return EndSession(code, BuiltinId::Maintenance);
    case StatusCode::Barred:
        return EndSession(code, BuiltinId::Barred);
    case StatusCode::NicknameInvalid:
        return ShowNicknameFault(TextId::NicknameHasSpace);
    case StatusCode::NicknameTooLong:
        return ShowNicknameFault(TextId::NicknameTooLong);
    case StatusCode::NicknameTaken:
        return ShowNicknameFault(TextId::NicknameTaken);
    default:
        return ShowNotice(Format("Server Error!!\nCode : {0}\nMsg : {1}", result.GetStatusCode(), result.GetMessage()),
                          ServerErrorAction::Restart);
    }
}

void BackendUtils::ShowServerErrPopup(std::string_view strErrorCode) const {
    LogWarning(Format("A command failed: {0}", strErrorCode));
    ShowNotice(Format("Server Error!!\nCode : {0}", strErrorCode), ServerErrorAction::Restart);
}

void BackendUtils::ShowServerErrReconfirmPopup(int64_t statusCode, const ZRNetAPI& cmd, std::string_view error,
                                               Action onRetry) const {
    LogWarning(Format("{0} got no answer: {1} {2}", cmd.ToString(), statusCode, error));
    CPopupManager* popups = CPopupManager::FindInstance();
    // A notice that restarts or quits answers for this request too.
    if (!popups || CGameUtils::ShownServerErrAction() > ServerErrorAction::DoNothing) {
        return;
    }
    RetryQuestion& shown = ShownQuestion();
    // Retries left over from a question that has closed must not run under the new one.
    if (!shown.popup) {
        shown.retries.clear();
    }
    // Queued before the check below, so a request that fails while the question is open still
    // joins it. Example: the first failure opens the popup with one retry, the second only adds
    // its own and returns, and one tap on Retry runs both. The text keeps describing the first
    // failure.
    shown.retries.push_back(std::move(onRetry));
    if (shown.popup) {
        return;
    }
    const std::string question =
        Format("({0}) {1}\n{2} ({3})", statusCode, CDataManager::GetStrDefTableLocale(BuiltinId::AskToRetry),
               EscapeRichText(error), cmd.GetHashCode());
    shown.popup = popups->OpenServerPopup<ReconfirmTextPopup>()
                      .SetReconfirmText(question, RetryAll, [] { CSceneManager::Instance().RestartGame(); })
                      .SetButtonText(CDataManager::GetStrDefTableLocale(BuiltinId::Retry),
                                     CDataManager::GetStrDefTableLocale(BuiltinId::Restart));
}

BackendReturnObject BackendUtils::GetServerTime() const {
    return ZRNetManager::Instance().Request(ZRNetAPI::DB_GET_SERVERTIME, std::nullopt);
}

BackendRequestAsyncOperation BackendUtils::GetServerTime(BackendCallback callback) const {
    return ZRNetManager::Instance().RequestAsync(ZRNetAPI::DB_GET_SERVERTIME, std::nullopt, std::move(callback));
}

} // namespace varnok

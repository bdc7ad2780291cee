/*
 * Posts a command's form to the server and repeats it until a usable reply comes or the
 * RetrySchedule ends. A usable reply is a JSON object, even one in which the server refuses;
 * ReadReply draws that line for both ways of sending. PostBlocking loops in place and at the end
 * returns an error reply, while PostAsync hands over to a PendingCommand that stays alive through
 * its callbacks and at the end asks the player. Both take a request id for each attempt, which
 * holds the input lock, and keep one ReconnectingNotice up from the first failure on.
 */
#include "net/Transport.h"

#include "base/Format.h"
#include "core/popups/CIndicatorManager.h"
#include "data/CDataManager.h"
#include "data/TextIds.h"
#include "engine/Engine.h"
#include "engine/Guarded.h"
#include "engine/services/Device.h"
#include "engine/services/HttpClient.h"
#include "net/Backend.h"
#include "net/RetrySchedule.h"
#include "net/ZRNetManager.h"

namespace varnok {
namespace {

// What the retry popup shows where the server gave no HTTP status of its own.
constexpr int kNoContent = 204;
constexpr int kRequestTimeout = 408;

/// The time keeps caches from answering in the server's place.
std::string RequestUrl() {
    // Built anew for each attempt, so the time differs while the form stays the same, and a
    // changed server address takes effect.
    return Format("{0}?now={1}", ZRNetManager::SERVER_URL(), Device::LocalNow().Ticks());
}

/// None for a body that is blank or is not a JSON object.
std::optional<BackendReturnObject> ReadReply(const HttpResponse& response) {
    if (!response.Succeeded() || response.body.empty()) {
        return std::nullopt;
    }
    try {
        BackendReturnObject reply;
        reply.SetData(response.body);
        return reply;
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

// Called after ReadReply has found nothing, so a response that succeeded and has a body can only
// have failed as JSON. The last branch relies on that.
BackendReturnObject ReportBlockingFailure(const ZRNetAPI& cmd, const HttpResponse& response) {
    const std::string trouble =
        Format("{0} ({1})", CDataManager::GetStrDefTableLocale(BuiltinId::RequestFailed), cmd.GetHashCode());
    if (!response.Succeeded()) {
        const std::string number = std::to_string(static_cast<int>(response.failure));
        Backend::Utils.ShowServerErrPopup(Format("({0}) {1}", number, trouble));
        return BackendReturnObject::GetErrorReturnObject(number, response.error);
    }
    if (response.body.empty()) {
        Backend::Utils.ShowServerErrPopup(trouble);
        return UnusableReply("Response is empty!");
    }
    Backend::Utils.ShowServerErrPopup(Format("({0}) {1}", TypeName<JsonError>(), trouble));
    return UnusableReply("Response is not JSON!");
}

/// Tells the player, for as long as it lives, that the game is trying to reach the server again.
class ReconnectingNotice {
public:
    ReconnectingNotice() : indicator(CIndicatorManager::FindInstance()) {
        if (indicator) {
            indicator->OpenReconnecting();
        }
    }
    ~ReconnectingNotice() {
        if (indicator) {
            indicator->CloseReconnecting();
        }
    }
    // A copy would close the notice a second time.
    ReconnectingNotice(const ReconnectingNotice&) = delete;
    ReconnectingNotice& operator=(const ReconnectingNotice&) = delete;

private:
    // Weak, as the manager may be destroyed before the notice is.
    Weak<CIndicatorManager> indicator;
};

/// One non-blocking command. It is owned by its attempt under way, or by the retry popup that waits for the player.
/// Every attempt sends the same form.
class PendingCommand : public std::enable_shared_from_this<PendingCommand> {
public:
    PendingCommand(ZRNetManager& manager, ZRNetAPI cmd, HttpForm form, BackendCallback callback, bool ignoreError)
        : manager(manager),
          m_cmd(std::move(cmd)),
          m_form(std::move(form)),
          m_callback(std::move(callback)),
          m_ignoreError(ignoreError) {}

    const BackendRequestAsyncOperation& Operation() const { return operation; }

    /// The input stays locked through the pause before the attempt.
    void Send(HttpClient::TimePoint notBefore = {}) {
        m_requestId = manager.IssueRequestId();
        // The callback holds the command, so it lives until the response even if the caller drops
        // the operation.
        const auto complete = [self = shared_from_this()](const HttpResponse& response) {
            Guarded([&] { self->OnResponse(response); });
        };
        HttpRequest request{HttpMethod::PostMultipart, RequestUrl(), m_form, ZRNetManager::Patience().replyTimeout};
        Engine::Instance().Http().Send(std::move(request), manager.WhileAlive(complete), notBefore);
    }

private:
    void OnResponse(const HttpResponse& response) {
        // The id goes back first: a callback or a popup then finds the input free unless other
        // requests are under way, and a further attempt takes a new id in Send.
        manager.OnRequestCompleted(m_requestId);
        if (const std::optional<BackendReturnObject> reply = ReadReply(response)) {
            reconnecting.reset();
            Deliver(*reply);
        } else if (const std::optional<HttpClient::TimePoint> next = schedule.NextAttempt(response.retryAfter)) {
            if (!reconnecting) {
                reconnecting.emplace();
            }
            Send(*next);
        } else {
            reconnecting.reset();
            AskToRetry(response);
        }
    }

    void Deliver(const BackendReturnObject& reply) const {
        // A refusal that is not ignored ends here with the popup: the operation stays incomplete
        // and the callback is not run. With ignoreError the caller gets the refusal and must test
        // IsSuccess itself.
        if (!m_ignoreError && !reply.IsSuccess()) {
            Backend::Utils.ShowServerErrPopup(reply);
            return;
        }
        operation.Set(reply);
        if (m_callback) {
            m_callback(reply);
        }
    }

    /// The player asked for it: it gets a new window of attempts.
    void Retry() {
        schedule = RetrySchedule(ZRNetManager::Patience());
        Send();
    }

    void AskToRetry(const HttpResponse& response) {
        // A network error shows 408 and an HTTP error its own status, such as 500. A response that
        // succeeded with an unusable body shows 204.
        const int withoutStatus = response.IsNetworkError() ? kRequestTimeout : kNoContent;
        const int statusCode = response.IsHttpError() ? response.status : withoutStatus;
        Backend::Utils.ShowServerErrReconfirmPopup(statusCode, m_cmd, response.error,
                                                   manager.WhileAlive([self = shared_from_this()] { self->Retry(); }));
    }

    ZRNetManager& manager; ///< Every way back in goes through its WhileAlive.
    const ZRNetAPI m_cmd;
    const HttpForm m_form;
    const BackendCallback m_callback;
    const bool m_ignoreError;
    const BackendRequestAsyncOperation operation{};
    RetrySchedule schedule{ZRNetManager::Patience()};
    std::optional<ReconnectingNotice> reconnecting;
    int m_requestId = 0;
};

} // namespace

// A refusal is returned like any other reply, without a popup, so the caller has to check for it.
BackendReturnObject PostBlocking(ZRNetManager& manager, const ZRNetAPI& cmd, const HttpForm& form) {
    const NetPatience patience = ZRNetManager::Patience();
    RetrySchedule schedule(patience);
    std::optional<ReconnectingNotice> reconnecting;
    // The default time asks for no wait; after a failure it is the time from the schedule.
    for (HttpClient::TimePoint notBefore{};;) {
        const int requestId = manager.IssueRequestId();
        const HttpResponse response =
            Engine::Instance().Http().PostBlocking(RequestUrl(), form, patience.replyTimeout, notBefore);
        manager.OnRequestCompleted(requestId);
        if (std::optional<BackendReturnObject> reply = ReadReply(response)) {
            return std::move(*reply);
        }
        const std::optional<HttpClient::TimePoint> next = schedule.NextAttempt(response.retryAfter);
        if (!next) {
            // Closed before the error popup opens; otherwise it would stay up until this function
            // returns.
            reconnecting.reset();
            return ReportBlockingFailure(cmd, response);
        }
        if (!reconnecting) {
            reconnecting.emplace();
        }
        notBefore = *next;
    }
}

BackendRequestAsyncOperation PostAsync(ZRNetManager& manager, const ZRNetAPI& cmd, HttpForm form,
                                       BackendCallback callback, bool ignoreError) {
    const auto command =
        std::make_shared<PendingCommand>(manager, cmd, std::move(form), std::move(callback), ignoreError);
    // Sent only after make_shared, since shared_from_this needs an owner and would throw
    // bad_weak_ptr in the constructor.
    command->Send();
    return command->Operation();
}

BackendReturnObject UnusableReply(std::string reason) {
    return BackendReturnObject::GetErrorReturnObject(std::to_string(static_cast<int>(StatusCode::NoUsableReply)),
                                                     std::move(reason));
}

const Json* FindReturnValue(const BackendReturnObject& reply) {
    // Turns a parse error into the null that callers test for, so Login has one check for both
    // cases.
    try {
        return reply.GetReturnValuetoJSON();
    } catch (const JsonError&) {
        return nullptr;
    }
}

} // namespace varnok

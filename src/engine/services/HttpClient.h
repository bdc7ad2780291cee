#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "engine/services/HttpMessage.h"

namespace varnok {

class HttpConnections;
class HttpTransfer;

/// What a test makes of one request. The default lets it through.
struct HttpInterception {
    bool reachesServer = true;
    /// Given to the caller in place of the server's answer.
    std::optional<HttpResponse> response;

    static HttpInterception Fail(HttpFailure failure = HttpFailure::NoConnection);
    /// The server acts on the request, but the caller sees a time-out.
    static HttpInterception LoseReply();
    static HttpInterception Answer(std::string body);
};

/// HTTP and HTTPS for the main thread. Certificates are verified, and connections are reused.
class HttpClient {
public:
    using RequestId = uint64_t;
    using Completion = std::function<void(const HttpResponse&)>;
    using Timeout = std::chrono::milliseconds;
    using TimePoint = std::chrono::steady_clock::time_point;

    static constexpr size_t kMaxReplyBytes = size_t{32} << 20;

    HttpClient();
    ~HttpClient();

    /// A URL-encoded post that returns with its reply, sent no sooner than `notBefore`. No completion runs inside it.
    HttpResponse PostBlocking(std::string url, HttpForm form, Timeout timeout, TimePoint notBefore = {});

    // These return at once, with an id that is never 0. `done` runs once, from a later Poll.
    RequestId PostMultipart(std::string url, HttpForm form, Timeout timeout, Completion done);
    RequestId PostJson(std::string url, std::string body, Timeout timeout, Completion done);
    RequestId Get(std::string url, Timeout timeout, Completion done);
    RequestId Head(std::string url, Timeout timeout, Completion done);
    /// Until `notBefore` the request waits here, unseen by the observer and the interceptor, and counts as pending.
    RequestId Send(HttpRequest request, Completion done, TimePoint notBefore = {});

    /// Its completion never runs. An id that has ended is ignored.
    void Cancel(RequestId id);
    void CancelAll();

    /// Moves the transfers on without waiting, then runs the completions of the finished ones, oldest first.
    /// A request that a completion starts ends in a later Poll.
    void Poll();
    bool HasPending() const { return !pending.empty(); }
    /// Returns when the next Poll will complete every request, so that on virtual time a reply takes one frame.
    void WaitForPending();

    /// Sees every request as it is sent.
    std::function<void(const HttpRequest&)> observer;
    std::function<HttpInterception(const HttpRequest&)> interceptor;
    /// Runs every tenth of a second or so while the caller waits inside this client, as a blocking post does.
    std::function<void()> whileWaiting;

private:
    struct Exchange {
        /// Kept only until it is sent.
        std::optional<HttpRequest> unsent;
        TimePoint notBefore;
        std::unique_ptr<HttpTransfer> transfer; ///< None when the request was kept from the server.
        std::optional<HttpResponse> replacement;
        Completion done;

        bool IsFinished() const;
        HttpResponse TakeResponse();
    };

    Exchange Prepare(HttpRequest request, TimePoint notBefore);
    /// Sends it when its time has come.
    void StartWhenDue(Exchange& exchange);
    std::optional<Exchange> Take(RequestId id);
    void WaitFor(Exchange& exchange);

    std::unique_ptr<HttpConnections> connections;
    std::map<RequestId, Exchange> pending;
    RequestId lastId = 0;
};

} // namespace varnok

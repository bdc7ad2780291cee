/*
 * Carries requests from the main thread to their completions, with hooks that can watch, replace
 * or hold back each one. A request becomes an Exchange, which first waits unsent, then passes the
 * observer and the interceptor, and then has a transfer, a replacement reply, both or neither.
 * Poll drives the pending exchanges and hands out their replies, while a blocking post keeps its
 * exchange to itself and waits on it. All transfers share one HttpConnections, so advancing it for
 * one request moves the others too.
 */
#include "engine/services/HttpClient.h"

#include <thread>

#include "engine/services/HttpTransfer.h"

namespace varnok {
namespace {

/// How long a wait inside the client goes at most without running `whileWaiting`.
constexpr std::chrono::milliseconds kWaitingSlice{100};

} // namespace

HttpInterception HttpInterception::Fail(HttpFailure failure) {
    return {false, HttpResponse{.failure = failure, .error = "The request did not reach the server"}};
}

HttpInterception HttpInterception::LoseReply() {
    return {true, HttpResponse{.failure = HttpFailure::TimedOut, .error = "The reply was lost"}};
}

HttpInterception HttpInterception::Answer(std::string body) {
    constexpr int kOk = 200;
    return {false, HttpResponse{.status = kOk, .body = std::move(body)}};
}

bool HttpClient::Exchange::IsFinished() const {
    // Without a transfer, an exchange is finished as soon as it is no longer unsent. With one,
    // even a replaced reply waits until the transfer has ended.
    return !unsent && (!transfer || transfer->IsFinished());
}

HttpResponse HttpClient::Exchange::TakeResponse() {
    // The replacement goes before the real reply. After LoseReply the transfer has run to its end,
    // yet the caller gets TimedOut. The reply is moved out, so this is called once.
    if (replacement) {
        return std::move(*replacement);
    }
    return transfer ? transfer->TakeResponse() : HttpResponse{.failure = HttpFailure::Cancelled, .error = "Cancelled"};
}

HttpClient::HttpClient() : connections(std::make_unique<HttpConnections>()) {}

HttpClient::~HttpClient() {
    // Transfers detach from the shared connections as they die, so they go while those still
    // exist.
    CancelAll();
}

HttpResponse HttpClient::PostBlocking(std::string url, HttpForm form, Timeout timeout, TimePoint notBefore) {
    // This exchange never enters `pending`, so HasPending does not count it and Cancel cannot
    // reach it. Other transfers move on during the wait, but their completions stay for Poll.
    Exchange exchange = Prepare({HttpMethod::PostUrlEncoded, std::move(url), std::move(form), timeout}, notBefore);
    WaitFor(exchange);
    return exchange.TakeResponse();
}

HttpClient::RequestId HttpClient::PostMultipart(std::string url, HttpForm form, Timeout timeout, Completion done) {
    return Send({HttpMethod::PostMultipart, std::move(url), std::move(form), timeout}, std::move(done));
}

HttpClient::RequestId HttpClient::PostJson(std::string url, std::string body, Timeout timeout, Completion done) {
    return Send({HttpMethod::PostJson, std::move(url), {}, timeout, std::move(body)}, std::move(done));
}

HttpClient::RequestId HttpClient::Get(std::string url, Timeout timeout, Completion done) {
    return Send({HttpMethod::Get, std::move(url), {}, timeout}, std::move(done));
}

HttpClient::RequestId HttpClient::Head(std::string url, Timeout timeout, Completion done) {
    return Send({HttpMethod::Head, std::move(url), {}, timeout}, std::move(done));
}

HttpClient::RequestId HttpClient::Send(HttpRequest request, Completion done, TimePoint notBefore) {
    Exchange exchange = Prepare(std::move(request), notBefore);
    exchange.done = std::move(done);
    // The id is raised before use, so the first is 1. Ids grow, and the map is sorted by them,
    // which gives Poll its order from oldest to newest.
    pending.emplace(++lastId, std::move(exchange));
    return lastId;
}

void HttpClient::Cancel(RequestId id) {
    Take(id);
}

void HttpClient::CancelAll() {
    // The first entry is looked up afresh each time, since destroying one completion may cancel
    // further requests and would leave a kept iterator dangling.
    while (!pending.empty()) {
        Cancel(pending.begin()->first);
    }
}

void HttpClient::Poll() {
    if (pending.empty()) {
        return;
    }
    for (auto& [id, exchange] : pending) {
        StartWhenDue(exchange);
    }
    connections->Advance();
    // The ids are gathered before any completion runs, because a completion may send or cancel
    // requests and so change the map.
    std::vector<RequestId> finished;
    for (const auto& [id, exchange] : pending) {
        if (exchange.IsFinished()) {
            finished.push_back(id);
        }
    }
    for (const RequestId id : finished) {
        // Take gives none when an earlier completion of this round cancelled the request, and its
        // own completion is then skipped.
        if (std::optional<Exchange> exchange = Take(id); exchange && exchange->done) {
            exchange->done(exchange->TakeResponse());
        }
    }
}

void HttpClient::WaitForPending() {
    for (auto& [id, exchange] : pending) {
        WaitFor(exchange);
    }
}

HttpClient::Exchange HttpClient::Prepare(HttpRequest request, TimePoint notBefore) {
    Exchange exchange{.unsent = std::move(request), .notBefore = notBefore};
    StartWhenDue(exchange);
    return exchange;
}

void HttpClient::StartWhenDue(Exchange& exchange) {
    if (!exchange.unsent || std::chrono::steady_clock::now() < exchange.notBefore) {
        return;
    }
    // Taking the request out marks it as sent, so a second call does nothing and the hooks see it
    // once.
    const HttpRequest request = *std::exchange(exchange.unsent, std::nullopt);
    if (observer) {
        observer(request);
    }
    HttpInterception interception = interceptor ? interceptor(request) : HttpInterception();
    exchange.replacement = std::move(interception.response);
    if (interception.reachesServer) {
        exchange.transfer = std::make_unique<HttpTransfer>(*connections, request, kMaxReplyBytes);
        // Starts the work right away instead of leaving it to the next Poll.
        connections->Advance();
    }
}

// The exchange leaves the map before it dies: what its completion holds may cancel other requests as it goes.
std::optional<HttpClient::Exchange> HttpClient::Take(RequestId id) {
    auto node = pending.extract(id);
    return node ? std::optional(std::move(node.mapped())) : std::nullopt;
}

void HttpClient::WaitFor(Exchange& exchange) {
    while (!exchange.IsFinished()) {
        if (exchange.unsent) {
            // Sleeps in slices, so that `whileWaiting` gets its turns. With 250 ms to go, the
            // sleeps last about 100, 100 and 50 ms.
            std::this_thread::sleep_until(
                std::min(exchange.notBefore, std::chrono::steady_clock::now() + kWaitingSlice));
            StartWhenDue(exchange);
        } else {
            connections->WaitForActivity();
            connections->Advance();
        }
        if (whileWaiting) {
            whileWaiting();
        }
    }
}

} // namespace varnok

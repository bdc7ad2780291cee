/*
 * Tests the HTTP client over real sockets against a small server that sends back fixed bytes, so
 * that broken replies can be tried as well as good ones. RawServer listens on a free local port,
 * records what it receives on its own thread and closes each connection after answering. Requests
 * are sent either blocking or with a callback, and callbacks run only from Poll, so the tests can
 * tell a finished transfer from a delivered one. The interceptor and observer hooks are checked
 * through what the server did or did not receive.
 */
#include <mutex>
#include <thread>

#include <arpa/inet.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include "engine/services/HttpClient.h"

namespace varnok {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;

// Generous, so that a slow machine does not turn into a timeout; the test of timeouts passes its
// own short limit.
constexpr auto kPatience = 30s;

std::string Reply(std::string_view body, int status = 200) {
    return fmt::format("HTTP/1.1 {} X\r\nConnection: close\r\nContent-Length: {}\r\n\r\n{}", status, body.size(), body);
}

/// Answers every request with the same bytes, which need not be good HTTP. With none, it never answers.
class RawServer {
public:
    explicit RawServer(std::optional<std::string> answer) : answer(std::move(answer)) {
        // The port is left at 0, so the system picks a free one, and getsockname below reads it
        // back for the url.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        EXPECT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), size), 0);
        listen(listener, SOMAXCONN);
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
        url = fmt::format("http://127.0.0.1:{}/", ntohs(address.sin_port));
        // The parameter hides the member and has been moved from, hence this->. Without an answer
        // no thread accepts, but the listening socket still lets clients connect, so they wait in
        // vain instead of being turned away.
        if (this->answer) {
            thread = std::jthread([this] { Serve(); });
        }
    }

    ~RawServer() {
        // The order matters: shutdown wakes the thread from accept, assigning an empty thread
        // joins it, and only then is the descriptor closed, so the thread does not use a closed
        // one.
        shutdown(listener, SHUT_RDWR);
        thread = {};
        close(listener);
    }

    std::vector<std::string> Requests() {
        const std::lock_guard lock(mutex);
        return requests;
    }

    std::string url;

private:
    // Tells whether the headers and the announced body have all arrived. With the blank line at
    // 100 and a length of 30, the request is whole at 100 + 4 + 30 = 134 bytes.
    static bool IsWhole(const std::string& request) {
        constexpr std::string_view kLength = "Content-Length:";
        const size_t end = request.find("\r\n\r\n");
        const size_t field = request.find(kLength);
        // A length counts only if it stands before the blank line, so the same words in a body are
        // not taken for a header. Without one the body is taken to be empty.
        const size_t length = field < end ? std::atoi(request.c_str() + field + kLength.size()) : 0;
        return end != std::string::npos && request.size() >= end + 4 + length;
    }

    void Serve() {
        // Accept fails once the destructor has shut the listener down, which ends the loop.
        for (int client; (client = accept(listener, nullptr, nullptr)) >= 0; close(client)) {
            std::string request;
            char chunk[4096];
            // Reading has to stop at a whole request, since the client then waits for its answer
            // and another read would block.
            for (ssize_t count; !IsWhole(request) && (count = read(client, chunk, sizeof chunk)) > 0;) {
                request.append(chunk, count);
            }
            // Recorded before the answer goes out, so a client that has its reply finds its
            // request in the list.
            const std::lock_guard lock(mutex);
            requests.push_back(request);
            // MSG_NOSIGNAL keeps a client that has already hung up from ending the whole test
            // program with SIGPIPE.
            send(client, answer->data(), answer->size(), MSG_NOSIGNAL);
        }
    }

    std::optional<std::string> answer;
    int listener = socket(AF_INET, SOCK_STREAM, 0);
    std::mutex mutex;
    std::vector<std::string> requests;
    std::jthread thread;
};

TEST(HttpClient, SendsFormsInBothEncodings) {
    RawServer server(Reply("saved"));
    HttpClient client;
    const HttpForm form{{"request", "DB_UPDATE"}, {"data", "a&b=검 +"}};
    EXPECT_EQ(client.PostBlocking(server.url, form, kPatience).body, "saved");
    client.PostMultipart(server.url, form, kPatience, {});
    client.WaitForPending();
    // In the form encoding the separators, the space and the three UTF-8 bytes of the Korean
    // letter are escaped, while multipart carries the value as it is.
    EXPECT_THAT(server.Requests(), ElementsAre(testing::EndsWith("\r\nrequest=DB_UPDATE&data=a%26b%3D%EA%B2%80%20%2B"),
                                               HasSubstr("name=\"data\"\r\n\r\na&b=검 +\r\n")));
}

TEST(HttpClient, CompletesOnlyFromPollInOrderAndNeverAfterCancel) {
    RawServer server(Reply("body"));
    HttpClient client;
    std::vector<std::string> ended;
    // Filled in only after the first Get, whose callback holds it by reference. That works because
    // no callback runs before Poll.
    HttpClient::RequestId cancelled = 0;
    client.Get(server.url, kPatience, [&](const HttpResponse& response) {
        ended.push_back("get " + response.body);
        client.Cancel(cancelled);
        EXPECT_TRUE(client.PostBlocking(server.url, {}, kPatience).Succeeded());
    });
    cancelled = client.Get(server.url, kPatience, [&](const HttpResponse&) { ended.push_back("cancelled"); });
    client.Head(server.url, kPatience, [&](const HttpResponse& response) { ended.push_back("head " + response.body); });

    // Both this wait and the blocking post let transfers finish without delivering anything, so
    // the list is still empty below.
    client.WaitForPending();
    client.PostBlocking(server.url, {}, kPatience);
    EXPECT_THAT(ended, ElementsAre());
    client.Poll();
    // The cancelled request had already finished, but its callback was still to come and is
    // dropped. The reply to Head has no body, whatever the server sent.
    EXPECT_THAT(ended, ElementsAre("get body", "head "));
    EXPECT_FALSE(client.HasPending());
}

TEST(HttpClient, TellsTheKindsOfFailureApart) {
    HttpClient client;
    // The cuts fall at different places: 60 bytes leave 4 of the 9 body bytes, and 40 bytes end
    // inside the name of the length header. The last body is one byte over the client's limit.
    const std::pair<std::string, HttpFailure> cases[] = {
        {Reply("busy", 503), HttpFailure::ErrorStatus},
        {"", HttpFailure::ClosedEarly},
        {Reply("cut short").substr(0, 60), HttpFailure::ClosedEarly},
        {"HTTP/1.1 200 OK\r\n", HttpFailure::ClosedEarly},
        {Reply("{}").substr(0, 40), HttpFailure::ClosedEarly},
        {"HTTP/1.1 200 OK\r\nContent-Length: -5\r\n\r\n", HttpFailure::ProtocolViolation},
        {Reply(std::string(HttpClient::kMaxReplyBytes + 1, 'x')), HttpFailure::Other},
    };
    for (const auto& [answer, failure] : cases) {
        // The temporary server lives until the end of the full expression, so it is still there
        // while the post runs. The message is cut because one answer is huge.
        EXPECT_EQ(client.PostBlocking(RawServer(answer).url, {}, kPatience).failure, failure) << answer.substr(0, 60);
    }
    EXPECT_EQ(client.PostBlocking(RawServer(std::nullopt).url, {}, 20ms).failure, HttpFailure::TimedOut);
    EXPECT_EQ(client.PostBlocking("http://127.0.0.1:1/", {}, kPatience).failure, HttpFailure::NoConnection);
    EXPECT_EQ(client.PostBlocking("file:///etc/passwd", {}, kPatience).failure, HttpFailure::Other);
}

TEST(HttpClient, TellsHowLongABusyServerAskedToBeLeftAlone) {
    HttpClient client;
    // The header's name may be in any case and its value padded with blanks. A date instead of
    // seconds gives no value, just like a missing header.
    const std::pair<std::string, std::optional<std::chrono::seconds>> cases[] = {
        {"HTTP/1.1 503 Busy\r\nRetry-After: 7\r\nContent-Length: 0\r\n\r\n", 7s},
        {"HTTP/1.1 429 Slow down\r\nretry-after:  2 \r\nContent-Length: 0\r\n\r\n", 2s},
        {"HTTP/1.1 503 Busy\r\nRetry-After: Fri, 31 Dec 1999 23:59:59 GMT\r\nContent-Length: 0\r\n\r\n", {}},
        {Reply("busy", 503), {}},
    };
    for (const auto& [answer, retryAfter] : cases) {
        const HttpResponse response = client.PostBlocking(RawServer(answer).url, {}, kPatience);
        EXPECT_EQ(response.failure, HttpFailure::ErrorStatus) << answer;
        EXPECT_EQ(response.retryAfter, retryAfter) << answer;
    }
}

TEST(HttpClient, ARequestForLaterIsPendingButUnseenUntilItsTime) {
    RawServer server(Reply("saved"));
    HttpClient client;
    int seen = 0;
    client.observer = [&](const HttpRequest&) { ++seen; };
    bool completed = false;
    const auto later = std::chrono::steady_clock::now() + 1h;
    const HttpClient::RequestId id = client.Send(
        {HttpMethod::PostMultipart, server.url}, [&](const HttpResponse&) { completed = true; }, later);
    client.Poll();
    EXPECT_TRUE(client.HasPending());
    // Cancelled before its hour comes, so it reaches neither the observer nor the server.
    client.Cancel(id);

    // The blocking call waits for its time by itself and is the single request seen.
    const auto soon = std::chrono::steady_clock::now() + 10ms;
    EXPECT_EQ(client.PostBlocking(server.url, {}, kPatience, soon).body, "saved");
    EXPECT_EQ(seen, 1);
    EXPECT_FALSE(completed);
    EXPECT_EQ(server.Requests().size(), 1);
}

TEST(HttpClient, ALostReplyReachesTheServerButAFailedRequestDoesNot) {
    RawServer server(Reply("saved"));
    HttpClient client;
    client.interceptor = [](const HttpRequest& request) {
        return request.Field("request") == "lose" ? HttpInterception::LoseReply() : HttpInterception::Fail();
    };
    EXPECT_EQ(client.PostBlocking(server.url, {{"request", "fail"}}, kPatience).failure, HttpFailure::NoConnection);
    // A timeout leaves open whether the server acted: this request arrived there, while the failed
    // one above was never sent.
    EXPECT_EQ(client.PostBlocking(server.url, {{"request", "lose"}}, kPatience).failure, HttpFailure::TimedOut);
    EXPECT_THAT(server.Requests(), ElementsAre(HasSubstr("request=lose")));
}

} // namespace
} // namespace varnok

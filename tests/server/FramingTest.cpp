#include <ctime>

#include "server/http/ConnectionLoop.h"
#include "server/http/RequestFraming.h"
#include "tests/server/RawConnection.h"
#include "tests/server/ServerTest.h"

namespace varnok::server {
namespace {

using Framing = ServerTest;

/// The processor time that this thread has taken, which a busy machine stretches far less than the time on the clock.
std::chrono::nanoseconds ThreadTime() {
    timespec taken{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &taken);
    return std::chrono::seconds(taken.tv_sec) + std::chrono::nanoseconds(taken.tv_nsec);
}

TEST_F(Framing, ARequestThatCouldBeReadTwoWaysIsRefusedOnceAndItsConnectionClosed) {
    // Each would carry a second request, the time zone's, if its body were read as the server once read it; after the
    // others it is simply the next, and the refusal's close leaves it unanswered.
    const std::string hidden = "GET /public/api/getTimezone HTTP/1.1\r\nHost: x\r\n\r\n";
    const std::string post = "POST /sdk/status HTTP/1.1\r\nHost: x\r\n";
    const std::string chunked = post + "Transfer-Encoding: chunked\r\n\r\n";
    struct Case {
        std::string what;
        std::string sent;
    };
    const Case cases[] = {
        {"a blank before a colon", post + "Content-Length : 49\r\n\r\n" + hidden},
        {"a tab before a colon", post + "Content-Length\t: 49\r\n\r\n" + hidden},
        {"a length behind a bare CR", post + "X-A: a\rContent-Length: 49\r\n\r\n" + hidden},
        {"a length on a folded line", post + "X-A: a\r\n Content-Length: 49\r\n\r\n" + hidden},
        {"a control character in a value", post + "X-A: a\001b\r\n\r\n" + hidden},
        {"a head whose lines end in bare LFs", "POST /sdk/status HTTP/1.1\nHost: x\n\n" + hidden},
        {"a head line that ends in a bare LF", post + "X-A: a\nContent-Length: 49\r\n\r\n" + hidden},
        {"a chunk size followed by text", chunked + "5 junk\r\n{\"a\":\r\n0\r\n\r\n" + hidden},
        {"a blank between a chunk size and its extension", chunked + "5 ;x=1\r\n{\"a\":\r\n0\r\n\r\n" + hidden},
        {"a chunk size line that ends in a bare LF", chunked + "5\n{\"a\":\r\n0\r\n\r\n" + hidden},
        {"chunks whose lines all end in bare LFs", chunked + "2\n{}\n0\n\n" + hidden},
        {"a bare CR in a chunk size line", chunked + "5\r;x\r\n{\"a\":\r\n0\r\n\r\n" + hidden},
        {"a chunk that ends in a bare LF", chunked + "2\r\n{}\n0\r\n\r\n" + hidden},
        {"a malformed trailer", chunked + "2\r\n{}\r\n0\r\nX-A : a\r\n\r\n" + hidden},
        {"a request line that is not one", "HELLO\r\n\r\n" + hidden},
        {"a request line with two blanks", "GET  /public/api/getTimezone HTTP/1.1\r\nHost: x\r\n\r\n" + hidden},
        {"an unknown version", "GET /public/api/getTimezone HTTP/1.2\r\nHost: x\r\n\r\n" + hidden},
        {"a version 1.0 request in chunks, kept alive",
         "POST /sdk/status HTTP/1.0\r\nHost: x\r\nConnection: keep-alive\r\nTransfer-Encoding: chunked\r\n\r\n"
         "2\r\n{}\r\n0\r\n\r\n" +
             hidden},
        {"a version 1.1 request without a host", "GET /public/api/getTimezone HTTP/1.1\r\n\r\n" + hidden},
        {"two hosts", "GET /public/api/getTimezone HTTP/1.1\r\nHost: x\r\nHost: y\r\n\r\n" + hidden},
        {"a host with a user's name", "GET /public/api/getTimezone HTTP/1.1\r\nHost: u@x\r\n\r\n" + hidden},
        {"a whole address, but no Host field", "GET http://x/public/api/getTimezone HTTP/1.1\r\n\r\n" + hidden},
        {"a whole address with a user's name",
         "GET http://u@x/public/api/getTimezone HTTP/1.1\r\nHost: x\r\n\r\n" + hidden},
    };
    for (const auto& [what, sent] : cases) {
        RawConnection client(server->Port());
        client.Send(sent);
        // Well before the request's deadline, so that nothing is held until it.
        EXPECT_THAT(StatusLines(client.ReadUntilClosed(3s)), testing::ElementsAre("HTTP/1.1 400 Bad Request")) << what;
        EXPECT_TRUE(client.isClosed) << what;
    }
}

TEST_F(Framing, WellFormedHeadsAndChunksAreReadAsTheySay) {
    struct Case {
        std::string what;
        std::string sent;
        std::string answer;
    };
    const std::string form = "Content-Type: application/x-www-form-urlencoded\r\n";
    const Case cases[] = {
        {"blanks and tabs around a value",
         "POST /main.php?now=1 HTTP/1.1\r\nHost: x\r\n" + form +
             "Content-Length:\t 25 \t\r\n\r\nrequest=DB_GET_SERVERTIME",
         R"("message":"Success")"},
        {"a chunk's extension and a trailer",
         "POST /main.php HTTP/1.1\r\nHost: x\r\n" + form +
             "Transfer-Encoding: chunked\r\n\r\n8;a=b\r\nrequest=\r\n11\r\nDB_GET_SERVERTIME\r\n0\r\nX-A: a\r\n\r\n",
         R"("message":"Success")"},
        {"an escaped path", "GET /public/api/get%54imezone HTTP/1.1\r\nHost: x\r\n\r\n", R"("zone_name":"Etc/UTC")"},
        {"a version 1.0 request, which closes", "GET /public/api/getTimezone HTTP/1.0\r\n\r\n",
         R"("zone_name":"Etc/UTC")"},
        {"a whole address, whose host stands before the Host field's",
         "GET http://game.example/tq/service/info/version.qdm HTTP/1.1\r\nHost: x\r\n\r\n",
         R"("server_url":"http://game.example/main.php")"},
    };
    for (const auto& [what, sent, answer] : cases) {
        RawConnection client(server->Port());
        client.Send(sent + "HEAD /tq/service/ HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n");
        const std::string replies = client.ReadUntilClosed();
        const bool isOnlyOne = sent.find("HTTP/1.0") != std::string::npos;
        EXPECT_EQ(StatusLines(replies), std::vector<std::string>(isOnlyOne ? 1 : 2, "HTTP/1.1 200 OK")) << what;
        EXPECT_THAT(replies, HasSubstr(answer)) << what;
        EXPECT_TRUE(client.isClosed) << what;
    }
}

TEST_F(Framing, AHeadOrATrailerPastTheRoomOfAHeadIsClosedUnanswered) {
    const std::string hidden = "GET /public/api/getTimezone HTTP/1.1\r\nHost: x\r\n\r\n";
    const std::string chunked =
        "POST /sdk/status HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\n2\r\n{}\r\n0\r\n";
    // Lines of 1 KB, none long by itself, that together pass the 64 KB that a head may take.
    constexpr size_t kLineBytes = 1024;
    constexpr size_t kLines = 65;
    const std::string field = "X-A: ";
    std::string lines;
    for (size_t i = 0; i < kLines; ++i) {
        lines += field + std::string(kLineBytes - field.size() - kLineEnd.size(), 'a') + std::string(kLineEnd);
    }
    struct Case {
        std::string what;
        std::string sent;
    };
    const Case cases[] = {
        {"a head of many lines", "POST /sdk/status HTTP/1.1\r\nHost: x\r\n" + lines + "\r\n" + hidden},
        {"a trailer of many lines", chunked + lines + "\r\n" + hidden},
        {"a trailer of one long line", chunked + field + std::string(kLines * kLineBytes, 'a') + "\r\n\r\n" + hidden},
    };
    for (const auto& [what, sent] : cases) {
        RawConnection client(server->Port());
        client.Send(sent);
        EXPECT_EQ(client.ReadUntilClosed(3s), "") << what;
        EXPECT_TRUE(client.isClosed) << what;
    }
}

TEST(RequestFraming, ALineThatArrivesAByteAtATimeIsSearchedOnceForItsEnd) {
    // Searched again from its start with every byte, as the loop once did, a line of 2 MB costs some 2 * 10^12 bytes
    // read, minutes of processor time; searched once, under a second even on a busy machine. The budget lies between.
    constexpr size_t kLineBytes = 2 * 1024 * 1024;
    constexpr auto kBudget = 10s;
    constexpr size_t kBytesBetweenLooks = 64 * 1024;
    const ConnectionLimits limits{.maxHeadBytes = 2 * kLineBytes};
    struct Case {
        std::string what;
        std::string start;
    };
    const Case cases[] = {
        {"a line of the head", "GET /tq/service/ HTTP/1.1\r\nHost: x\r\nX-A: "},
        {"a line of the trailer",
         "POST /sdk/status HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\n2\r\n{}\r\n0\r\nX-A: "},
    };
    for (const auto& [what, start] : cases) {
        Connection connection{.input = start};
        const std::chrono::nanoseconds started = ThreadTime();
        // As the loop calls it when every read brings one byte.
        for (size_t i = 0; i < kLineBytes && (i % kBytesBetweenLooks != 0 || ThreadTime() - started < kBudget); ++i) {
            connection.input += 'a';
            ASSERT_EQ(FrameRequest(connection, limits).kind, Frame::Kind::Partial) << what;
        }
        connection.input += "\r\n\r\n";
        EXPECT_EQ(FrameRequest(connection, limits).kind, Frame::Kind::Complete) << what;
        EXPECT_LT(ThreadTime() - started, kBudget) << what;
    }
}

} // namespace
} // namespace varnok::server

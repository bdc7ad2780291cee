#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/Text.h"
#include "tests/hosting/TlsProxy.h"
#include "tests/server/RawConnection.h"

namespace varnok {
namespace {

using server::RawConnection;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

TEST(ProxySetup, PortEightyAnswersEveryRequestWithARedirectToHttpsAndPassesNoneOn) {
    std::optional<TlsProxy> proxy;
    try {
        proxy.emplace();
    } catch (const std::exception& failure) {
        FAIL() << failure.what();
    }
    const struct {
        std::string request;
        std::string location;
    } cases[] = {
        {"GET / HTTP/1.1\r\nHost: localhost\r\n", "https://localhost/"},
        {"HEAD /tq/service/ HTTP/1.1\r\nHost: localhost:80\r\n", "https://localhost/tq/service/"},
        {"POST /main.php?now=1 HTTP/1.1\r\nHost: localhost\r\nContent-Length: 7\r\n"
         "Content-Type: application/x-www-form-urlencoded\r\n",
         "https://localhost/main.php?now=1"},
        {"GET /chat/socket HTTP/1.1\r\nHost: play.example.org\r\nUpgrade: websocket\r\n"
         "Sec-WebSocket-Version: 13\r\nSec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n",
         "https://play.example.org/chat/socket"},
        // A name that the configuration does not know meets the redirect too, never a welcome page.
        {"GET /index.html HTTP/1.1\r\nHost: 127.0.0.1\r\n", "https://127.0.0.1/index.html"},
    };
    for (const auto& [request, location] : cases) {
        RawConnection client(proxy->RedirectPort());
        const bool hasBody = request.starts_with("POST");
        client.Send(request + "Connection: close\r\n\r\n" + (hasBody ? "data={}" : ""));
        const std::string answer = client.ReadUntilClosed();
        EXPECT_THAT(answer, StartsWith("HTTP/1.1 301 ")) << request;
        EXPECT_THAT(answer, HasSubstr("\r\nLocation: " + location + "\r\n")) << request;
    }
    // Each was answered by nginx itself, with no server behind it.
    for (const std::string& line : Split(Trim(proxy->AccessLog()), '\n')) {
        EXPECT_THAT(line, testing::EndsWith(" 301 -"));
    }
    EXPECT_EQ(Split(Trim(proxy->AccessLog()), '\n').size(), std::size(cases));
}


TEST(ProxySetup, TheCommandsAskNothingAndNameTheHostOnceForAllThatFollow) {
    const std::string commands = TlsProxy::SetUpCommands();
    EXPECT_THAT(commands, StartsWith("host=play.example.org\n"));
    // A script has no one to answer apt's question, which it takes for a no.
    for (const std::string& line : Split(ReadFile(SourceFolder() / "docs/server.md"), '\n')) {
        if (line.starts_with("    ") && Contains(line, "apt-get install")) {
            EXPECT_THAT(line, HasSubstr(" -y ")) << line;
        }
        if (line.starts_with("    ") && line != "    host=play.example.org") {
            EXPECT_THAT(line, Not(HasSubstr("play.example.org")))
                << "a command that does not take the host's name from $host";
        }
    }
}

} // namespace
} // namespace varnok

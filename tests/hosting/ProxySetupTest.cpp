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
    ASSERT_NO_THROW(proxy.emplace());
    const struct {
        std::string request;
        std::string status;
        /// None where nginx refuses the request.
        std::string location;
    } cases[] = {
        {"GET / HTTP/1.1\r\nHost: localhost\r\n", "301", "https://localhost/"},
        {"HEAD /tq/service/ HTTP/1.1\r\nHost: localhost:80\r\n", "301", "https://localhost/tq/service/"},
        {"POST /main.php?now=1 HTTP/1.1\r\nHost: localhost\r\nContent-Length: 7\r\n"
         "Content-Type: application/x-www-form-urlencoded\r\n",
         "301", "https://localhost/main.php?now=1"},
        {"GET /chat/socket HTTP/1.1\r\nHost: play.example.org\r\nUpgrade: websocket\r\n"
         "Sec-WebSocket-Version: 13\r\nSec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n",
         "301", "https://play.example.org/chat/socket"},
        // A name that the configuration does not know meets the redirect too, never a welcome page.
        {"GET /index.html HTTP/1.1\r\nHost: 127.0.0.1\r\n", "301", "https://127.0.0.1/index.html"},
        // One that names no host, or only the catch-all's "_", goes to the name that the set-up gave the server.
        {"GET /tq/service/ HTTP/1.0\r\n", "301", "https://localhost/tq/service/"},
        {"GET / HTTP/1.1\r\nHost: _\r\n", "301", "https://localhost/"},
        {"GET / HTTP/1.1\r\n", "400", ""},
    };
    for (const auto& [request, status, location] : cases) {
        RawConnection client(proxy->RedirectPort());
        const bool hasBody = request.starts_with("POST");
        client.Send(request + "Connection: close\r\n\r\n" + (hasBody ? "data={}" : ""));
        const std::string answer = client.ReadUntilClosed();
        EXPECT_THAT(answer, StartsWith("HTTP/1.1 " + status + " ")) << request;
        if (!location.empty()) {
            EXPECT_THAT(answer, HasSubstr("\r\nLocation: " + location + "\r\n")) << request;
        }
    }
    // Each was answered by nginx itself, with no server behind it.
    const std::vector<std::string> lines = Split(Trim(proxy->AccessLog()), '\n');
    for (const std::string& line : lines) {
        EXPECT_THAT(line, testing::EndsWith(" -"));
    }
    EXPECT_EQ(lines.size(), std::size(cases));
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

TEST(ProxySetup, EveryProgramThatTheDocumentationRunsIsInstalledByItsOwnLines) {
    const std::string documentation = ReadFile(SourceFolder() / "docs/server.md");
    std::string installed;
    for (const std::string& line : Split(documentation, '\n')) {
        if (line.starts_with("    ") && Contains(line, "apt-get install")) {
            installed += line.substr(line.find("apt-get install")) + " ";
        }
    }
    // Those of a fresh Debian 12 that a minimal install may lack, with their packages.
    const struct {
        std::string program;
        std::string package;
    } programs[] = {{"nginx", "nginx-light"}, {"curl", "curl"}, {"openssl", "openssl"}, {"certbot", "certbot"}};
    for (const auto& [program, package] : programs) {
        const bool isRun = Contains(documentation, "\n    " + program + " ") ||
                           Contains(documentation, "&& " + program + " ") ||
                           Contains(documentation, "`" + program + " ");
        EXPECT_TRUE(isRun) << program << " is no longer run: drop it from this table";
        EXPECT_THAT(installed, HasSubstr(" " + package + " ")) << program;
    }
}

} // namespace
} // namespace varnok

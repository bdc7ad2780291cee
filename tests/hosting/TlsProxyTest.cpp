/*
 * Runs the game's client, its HTTP requests and its chat link against varnok-server behind a real
 * nginx on loopback, and checks that the traffic goes through the proxy. The fixture starts a
 * fresh TlsProxy for each test and makes its authority trusted, a setting held outside the fixture
 * and so cleared again on tear-down. The large test compares three views of the same traffic: the
 * addresses that the game opened, the TCP connections of the processes, and nginx's access log.
 * The last test starts no server and only compares two files.
 */
#include <thread>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/Text.h"
#include "chat/CChatManager.h"
#include "chat/ChatItem.h"
#include "data/CDataManager.h"
#include "engine/services/TrustedCertificates.h"
#include "engine/view/quick/Application.h"
#include "platform/ChatAddressSettings.h"
#include "state/UserData.h"
#include "tests/hosting/TlsProxy.h"
#include "tests/server/ChatRecorder.h"
#include "tools/playtest/Playtest.h"

namespace varnok {
namespace {

using namespace std::chrono_literals;
using testing::Each;
using testing::HasSubstr;
using testing::StartsWith;

class BehindTheProxy : public testing::Test {
protected:
    void SetUp() override {
        // A missing nginx or openssl makes the constructor throw. FAIL() reports its message and
        // ends the set-up as a fatal failure, so googletest skips the test's body, which may
        // therefore use proxy without asking whether it is there.
        try {
            proxy.emplace();
        } catch (const std::exception& failure) {
            FAIL() << failure.what();
        }
        TrustCertificates(proxy->Authority());
    }

    // Runs after a failed set-up too, so it must not touch proxy.
    void TearDown() override { TrustCertificates({}); }

    /// A new player's game, in a data folder of its own, which is told only the proxy's address.
    PlaytestOptions NewPlayer() const { return {.language = LanguageState::English, .serverUrl = proxy->Address()}; }

    void Watch(Playtest& game) {
        // The empty interception lets the request go on to the network. The lambda keeps this, so
        // the game must not outlive the fixture.
        game.interceptor = [this](const HttpRequest& request) {
            addressesOpened.push_back(request.url);
            return HttpInterception{};
        };
    }

    static void EnterAndLink(Playtest& game) {
        game.Enter();
        game.WaitFor("the chat's link", [] {
            // The link is made over real sockets, so each check gives up a millisecond instead of
            // spinning.
            std::this_thread::sleep_for(1ms);
            return CChatManager::IsChatConnect();
        });
    }

    /// The lines that the chat window shows, "name: text", oldest first.
    static std::vector<std::string> ShownLines() {
        std::vector<std::string> lines;
        for (const ChatInfo* row : CChatManager::Instance()->Scroll().Rows()) {
            ChatItemContents contents = row->Contents();
            lines.push_back(contents.nickname() + ": " + contents.message());
        }
        return lines;
    }

    static void WaitToSee(Playtest& game, const std::string& line) {
        game.WaitFor(line, [&] {
            std::this_thread::sleep_for(1ms);
            const std::vector<std::string> lines = ShownLines();
            return std::ranges::find(lines, line) != lines.end();
        });
    }

    /// Every connection that the server or its chat accepted was opened by nginx, and this process, the game's, holds
    /// connections to the proxy's port alone.
    void ExpectOnlyTheProxyReachedTheServer() const {
        // A connection has two ends that mirror each other. If the server holds local A and remote
        // B, whoever opened it holds local B and remote A, so an accepted connection is nginx's
        // just when one of nginx's ends is that mirror image.
        const std::vector<TcpEnd> proxyEnds = ConnectionsOf(proxy->ProxyProcesses());
        int chatLinks = 0;
        for (const TcpEnd& accepted : ConnectionsOf({proxy->ServerProcess()})) {
            // Connections on other local ports were not accepted by the server or its chat.
            if (accepted.localPort != proxy->ServerPort() && accepted.localPort != proxy->ChatPort()) {
                continue;
            }
            chatLinks += accepted.localPort == proxy->ChatPort() ? 1 : 0;
            EXPECT_TRUE(std::ranges::any_of(
                proxyEnds,
                [&](const TcpEnd& end) { return end.local == accepted.remote && end.remote == accepted.local; }))
                << "a connection to port " << accepted.localPort << " from " << accepted.remote << " is not nginx's";
        }
        // Without a chat link the loop above would have nothing to object to, and would pass.
        EXPECT_GE(chatLinks, 1) << "the chat's link did not go through nginx";
        std::vector<int> ports;
        for (const TcpEnd& own : ConnectionsOf({::getpid()})) {
            ports.push_back(own.remotePort);
        }
        // Each also matches an empty list, so Contains first makes sure that there is a connection
        // to judge.
        EXPECT_THAT(ports, testing::Contains(proxy->Port()));
        EXPECT_THAT(ports, Each(proxy->Port()));
    }

    std::optional<TlsProxy> proxy;
    std::vector<std::string> addressesOpened;
};

TEST_F(BehindTheProxy, TwoPlayersSignInSaveAndChatThroughTheProxysTlsPortAlone) {
    const std::string line = "Over TLS, through the proxy";
    std::string firstName;
    {
        // The scope ends this game before the second is made. Only the name and the line are
        // carried over, to be looked for in the other player's window.
        Playtest first(NewPlayer());
        Watch(first);
        EnterAndLink(first);
        CDataManager::userData().playerData.level = 9;
        CDataManager::userData().SetDataInfo("PlayerData", true);
        first.Relaunch();
        EnterAndLink(first);
        EXPECT_EQ(CDataManager::userData().playerData.level, 9) << "the save did not come back";

        EXPECT_EQ(ChatAddressSettings::SERVER_URL(), proxy->Address() + "/chat/");
        first.Tap("openChatButton");
        first.Tap("publicMessageInputField");
        first.Type(line);
        first.Tap("sendButton");
        // Read while this player is still the current one, for CDataManager answers for the second
        // player later on.
        firstName = CDataManager::nickName();
        WaitToSee(first, firstName + ": " + line);
        ExpectOnlyTheProxyReachedTheServer();
    }

    Playtest second(NewPlayer());
    Watch(second);
    EnterAndLink(second);
    ASSERT_NE(CDataManager::nickName(), firstName);
    second.Tap("openChatButton");
    WaitToSee(second, firstName + ": " + line);
    ExpectOnlyTheProxyReachedTheServer();

    // The slash matters: without it, port 4012 would also match an address on port 40123.
    EXPECT_THAT(addressesOpened, Each(StartsWith(proxy->Address() + "/")));
    const std::string passed = proxy->AccessLog();
    // Status 101 is the switch to WebSocket. nginx logs a request when it ends, so this line comes
    // from a link that has closed, not from the second player's open one.
    EXPECT_THAT(passed, HasSubstr(fmt::format("GET /chat/socket 101 127.0.0.1:{}", proxy->ChatPort())));
    EXPECT_THAT(passed, HasSubstr(fmt::format("POST /main.php 200 127.0.0.1:{}", proxy->ServerPort())));
}

TEST_F(BehindTheProxy, ItPassesOnEveryBodyThatTheServerTakesAndNoLonger) {
    constexpr size_t kServersLimit = size_t{8} << 20;
    constexpr int kTooLarge = 413;
    HttpClient http;
    std::vector<HttpResponse> answers;
    // 8 MiB is 8,388,608 bytes, which must pass, and 8,388,609 must not.
    for (const size_t size : {kServersLimit, kServersLimit + 1}) {
        // Blanks around an empty object: the registry reads it, and answers that it lacks the player.
        std::string body(size, ' ');
        // Two blanks give way to two characters, so the body keeps its exact size.
        body.replace(0, 2, "{}");
        http.PostJson(proxy->Address() + "/sdk/status", std::move(body), 60s,
                      [&](const HttpResponse& answer) { answers.push_back(answer); });
        // Each request is finished and its callback run before the next is sent, so the answers
        // stand in the order of the sizes.
        http.WaitForPending();
        http.Poll();
    }
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0].failure, HttpFailure::None) << answers[0].error;
    EXPECT_THAT(answers[0].body, HasSubstr("barred"));
    EXPECT_EQ(answers[1].status, kTooLarge);
}

/// Whom a link trusts, the name that it asks for, and what becomes of it.
struct Trial {
    bool trustsTheAuthority;
    std::string host;
    HttpFailure httpFailure;
    /// A refused session means that the link was made, and the chat itself answered.
    ChatDisconnectCause chatEnd;
};

TEST_F(BehindTheProxy, TheGamesLinksTakeItOnlyWithItsAuthorityAndUnderTheNameOnItsCertificate) {
    StartApplication(true);
    const std::vector<Trial> trials = {
        {false, "localhost", HttpFailure::UntrustedCertificate, ChatDisconnectCause::ExceptionOnConnect},
        {true, "127.0.0.1", HttpFailure::UntrustedCertificate, ChatDisconnectCause::ExceptionOnConnect},
        {true, "localhost", HttpFailure::None, ChatDisconnectCause::InvalidAuthentication},
    };
    for (const Trial& trial : trials) {
        // Both clients are made anew after the trust is set, so no connection from an earlier
        // trial can be used again.
        TrustCertificates(trial.trustsTheAuthority ? proxy->Authority() : std::filesystem::path());
        const std::string origin = fmt::format("https://{}:{}", trial.host, proxy->Port());

        HttpClient http;
        HttpResponse answer;
        http.Get(origin + "/tq/service/", 10s, [&](const HttpResponse& response) { answer = response; });
        http.WaitForPending();
        http.Poll();
        EXPECT_EQ(answer.failure, trial.httpFailure) << origin << ": " << answer.error;

        ChatRecorder heard;
        const std::unique_ptr<ChatClient> link = MakeChatClient(heard, ChatConnectionProtocol::WebSocket);
        link->SetServerAddress(CChatManager::SocketAddress(origin + "/chat/"));
        link->Connect("varnok", "2.0.0", {"Nobody", 1, "not a session key"});
        // No game runs here to service the link, so the loop does it by hand. After ten seconds it
        // gives up, and the check of the cause then fails instead of the test hanging.
        for (const auto deadline = std::chrono::steady_clock::now() + 10s;
             link->State() != ChatState::Disconnected && std::chrono::steady_clock::now() < deadline;) {
            link->WaitForPending(10ms);
            link->Service();
        }
        EXPECT_EQ(link->DisconnectedCause(), trial.chatEnd) << origin;
    }
}

TEST(ProxyConfiguration, TheServersDocumentationShowsItWordForWord) {
    std::string quoted;
    // Builds one continuous piece of text, so that lines which are all in the document but out of
    // order, or with others between them, do not match. An empty line gets no blanks.
    for (const std::string& line : Split(ReadFile(TlsProxy::ShippedConfiguration()), '\n')) {
        quoted += line.empty() ? "\n" : "    " + line + "\n";
    }
    EXPECT_TRUE(Contains(ReadFile(SourceFolder() / "docs/server.md"), quoted))
        << "docs/server.md does not show docs/nginx/varnok.conf as it stands, each line indented by four blanks";
}

} // namespace
} // namespace varnok

/*
 * Checks what a player learns when the proxy's certificate cannot be verified: the reason on the
 * sign-in panel, and on standard error whose certificate it was and how to trust it. The fixture
 * starts the proxy but clears the trust, which each visit may then set for itself. One test drives
 * whole games through the sign-in, the other a bare chat link. Both capture standard error around
 * the attempts and judge the text once these are over.
 */
#include <thread>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/Language.h"
#include "base/Text.h"
#include "chat/CChatManager.h"
#include "engine/services/TrustedCertificates.h"
#include "engine/view/quick/Application.h"
#include "tests/hosting/TlsProxy.h"
#include "tests/server/ChatRecorder.h"
#include "tools/playtest/Playtest.h"

namespace varnok {
namespace {

using namespace std::chrono_literals;
using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

/// A game told only the proxy's address, as a player who was not given its authority would start it.
class WithoutItsAuthority : public testing::Test {
protected:
    void SetUp() override {
        // A throw here is a fatal failure, so the test's body is skipped and may use proxy
        // unchecked.
        ASSERT_NO_THROW(proxy.emplace());
        TrustCertificates({});
    }

    void TearDown() override { TrustCertificates({}); }

    /// From the title, tries to play as a guest and waits for the sign-in to say why it failed.
    static std::string WhyTheGuestCannotSignIn(Playtest& game) {
        game.TapWhenReady("gameStartButton");
        game.TapWhenReady("guestButton");
        // The reason arrives only after the network has answered, so the text is polled until it
        // is no longer empty.
        game.WaitFor("the sign-in's reason", [&] {
            std::this_thread::sleep_for(1ms);
            return !game.Screen().TextOf("SignInView/faultText").empty();
        });
        return game.Screen().TextOf("SignInView/faultText");
    }

    /// Draws the screen, if VARNOK_PICTURES names a folder for it.
    static void Photograph(Playtest& game, const std::string& name) {
        if (const char* folder = std::getenv("VARNOK_PICTURES")) {
            game.Shot(std::filesystem::path(folder) / (name + ".png"));
        }
    }

    // Counts places that do not overlap, since the search goes on after the end of each match:
    // "aa" is found twice in "aaaa". The part must not be empty, or the search would find the same
    // place forever.
    static size_t CountOf(const std::string& text, std::string_view part) {
        size_t count = 0;
        for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) {
            ++count;
        }
        return count;
    }

    std::optional<TlsProxy> proxy;
};

/// A game's start, and what it must show of the proxy.
struct Visit {
    bool trustsTheAuthority;
    std::string host;
    LanguageState language;
    std::string panelSays;
};

TEST_F(WithoutItsAuthority, TheSignInSaysThatTheCertificateIsNotTrustedAndTheTerminalSaysOnceWhoseAndHowToTrustIt) {
    const Visit visits[] = {
        {false, "localhost", LanguageState::English, "The server's certificate is not trusted"},
        {false, "localhost", LanguageState::ChineseSimplified, "服务器的证书不受信任"},
        // The authority is known, but the certificate does not name the address that the player was given.
        {true, "127.0.0.1", LanguageState::English, "The server's certificate is not trusted"},
    };
    // One capture spans all the visits, because the count below is about the whole process and not
    // about one game.
    testing::internal::CaptureStderr();
    for (const Visit& visit : visits) {
        TrustCertificates(visit.trustsTheAuthority ? proxy->Authority() : std::filesystem::path());
        const std::string address = fmt::format("https://{}:{}", visit.host, proxy->Port());
        Playtest game({.language = visit.language, .serverUrl = address});
        EXPECT_THAT(WhyTheGuestCannotSignIn(game), HasSubstr(visit.panelSays)) << address;
        Photograph(game, fmt::format("UntrustedCertificate_{}_{}", visit.host, LanguageCode(visit.language)));

        // The text of the first try may still be on the panel, so waiting for it to be filled
        // would prove nothing. The game gets a fixed wait instead.
        game.Tap("guestButton");
        game.Wait(1);
        EXPECT_THAT(game.Screen().TextOf("SignInView/faultText"), HasSubstr(visit.panelSays)) << "on a second try";
    }
    const std::string terminal = testing::internal::GetCapturedStderr();

    // Three games try twice each, yet there are two lines, one for localhost and one for
    // 127.0.0.1. The second game at localhost adds none, so the once holds across games too.
    EXPECT_EQ(CountOf(terminal, "is not trusted"), 2u) << terminal;
    // Gives the line from its opening words up to its end, or an empty string when there is none,
    // on which the checks below then fail.
    const auto lineAbout = [&](const std::string& host) {
        const size_t start = terminal.find(fmt::format("The certificate of {}:{} is not trusted", host, proxy->Port()));
        return start == std::string::npos ? std::string() : terminal.substr(start, terminal.find('\n', start) - start);
    };
    EXPECT_THAT(lineAbout("localhost"), HasSubstr("start the game with --trust FILE"));
    // The name on the certificate differs from the host that was asked for, and the line shows
    // both, which tells the player why knowing the authority was not enough.
    EXPECT_THAT(lineAbout("127.0.0.1"),
                AllOf(HasSubstr("subject CN = localhost"), HasSubstr("issuer CN = Varnok players authority"),
                      HasSubstr("--trust FILE")));
    EXPECT_THAT(terminal, Not(HasSubstr("/sdk/"))) << "the terminal shows more of an address than its host";
}

TEST_F(WithoutItsAuthority, AChatLinkThatIsRefusedForItsCertificateAlsoSaysWhoseOnTheTerminal) {
    StartApplication(true);
    ChatRecorder heard;
    const std::unique_ptr<ChatClient> link = MakeChatClient(heard, ChatConnectionProtocol::WebSocket);
    link->SetServerAddress(CChatManager::SocketAddress(proxy->Address() + "/chat/"));
    testing::internal::CaptureStderr();
    link->Connect("varnok", "2.0.0", {"Nobody", 1, "not a session key"});
    // The link is serviced by hand, as no game runs, and for ten seconds at most. The capture ends
    // only after the loop, so it also holds what is written while the link is being serviced.
    for (const auto deadline = std::chrono::steady_clock::now() + 10s;
         link->State() != ChatState::Disconnected && std::chrono::steady_clock::now() < deadline;) {
        link->WaitForPending(10ms);
        link->Service();
    }
    const std::string terminal = testing::internal::GetCapturedStderr();

    EXPECT_EQ(link->DisconnectedCause(), ChatDisconnectCause::ExceptionOnConnect);
    // The key given to Connect must not turn up in what the terminal shows.
    EXPECT_THAT(terminal, AllOf(HasSubstr(fmt::format("The certificate of localhost:{} is not trusted", proxy->Port())),
                                HasSubstr("subject CN = localhost, issuer CN = Varnok players authority"),
                                HasSubstr("--trust FILE"), Not(HasSubstr("not a session key"))));
}

} // namespace
} // namespace varnok

#include <thread>

#include <gtest/gtest.h>
#include <unistd.h>

#include "chat/CChatManager.h"
#include "engine/services/TrustedCertificates.h"
#include "tests/hosting/TlsProxy.h"
#include "tools/playtest/Playtest.h"

namespace varnok {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

/// A dead peer's link is closed at the proxy within this, as at the server.
constexpr auto kMostADeadLinkStays = 3min;

/// How many of the chat's links nginx holds open to the chat.
int ChatLinksOf(const TlsProxy& proxy) {
    int links = 0;
    for (const TcpEnd& end : ConnectionsOf(proxy.ProxyProcesses())) {
        links += end.remotePort == proxy.ChatPort() ? 1 : 0;
    }
    return links;
}

TEST(SlowChatLink, ALinkWhosePlayerStopsAnsweringIsClosedAtTheProxyWithinThreeMinutes) {
    std::optional<TlsProxy> proxy;
    ASSERT_NO_THROW(proxy.emplace());
    TrustCertificates(proxy->Authority());
    {
        Playtest game({.language = LanguageState::English, .serverUrl = proxy->Address()});
        game.Enter();
        game.WaitFor("the chat's link", [] {
            std::this_thread::sleep_for(1ms);
            return CChatManager::IsChatConnect();
        });
        ASSERT_EQ(ChatLinksOf(*proxy), 1);
        // The game runs no more, as a phone that has left the network: its link reads nothing and answers nothing,
        // while its system still takes what comes.
        const Clock::time_point gone = Clock::now();
        while (ChatLinksOf(*proxy) > 0 && Clock::now() - gone < kMostADeadLinkStays) {
            std::this_thread::sleep_for(1s);
        }
        EXPECT_EQ(ChatLinksOf(*proxy), 0);
        EXPECT_LT(Clock::now() - gone, kMostADeadLinkStays);
    }
    TrustCertificates({});
}

} // namespace
} // namespace varnok

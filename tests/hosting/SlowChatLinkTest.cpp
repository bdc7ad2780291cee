/*
 * Plays the game through nginx over a link that goes silent without closing, and measures how long
 * nginx keeps the matching connection to the chat. A relay thread stands between the game and the
 * proxy's TLS port; cutting it stops the bytes but leaves its sockets open, so nginx gets no end
 * of stream from it. The links are counted from the kernel's view of nginx's own processes. The
 * relay is built before the game and mended before the game closes.
 */
#include <atomic>
#include <map>
#include <thread>

#include <arpa/inet.h>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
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
// The longest that an idle relay takes to notice a cut, a mend or its own end, since Run looks at
// the flags once a round.
constexpr int kPollMilliseconds = 20;
constexpr size_t kChunk = 64 * 1024;

/// Every connection to its port on 127.0.0.1 passed on to another port there, until it is cut, as a phone's network
/// that has gone: then it passes nothing either way, and closes nothing, until it is mended.
class Relay {
public:
    explicit Relay(int target) : target(target) {
        listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0};
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the kernel choose a free port, and getsockname then writes the chosen one
        // back into the same address.
        socklen_t length = sizeof address;
        if (::bind(listener, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
            ::listen(listener, SOMAXCONN) != 0 ||
            ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
            throw std::runtime_error("the relay cannot listen");
        }
        port = ntohs(address.sin_port);
        // Started last, since Run uses the listener from its first round.
        thread = std::thread([this] { Run(); });
    }

    ~Relay() {
        // The thread must be joined before the peers are walked: the map has no lock, and Run
        // changes it. Each descriptor is a key once, so closing the keys alone closes both ends of
        // each pair.
        stopping = true;
        thread.join();
        for (const auto& [end, other] : peers) {
            ::close(end);
        }
        ::close(listener);
    }

    int Port() const { return port; }
    void Cut() { isCut = true; }
    /// The network is back: what waited goes on its way.
    void Mend() { isCut = false; }

private:
    void Run() {
        while (!stopping) {
            std::vector<pollfd> watched{{.fd = listener, .events = POLLIN}};
            for (const auto& [end, other] : peers) {
                // While cut, the ends are left out of the poll rather than polled and ignored:
                // unread bytes would make each poll return at once and the loop spin. The bytes
                // wait in the kernel's buffers until the mend.
                if (!isCut) {
                    watched.push_back({.fd = end, .events = POLLIN});
                }
            }
            if (::poll(watched.data(), watched.size(), kPollMilliseconds) <= 0) {
                continue;
            }
            if (watched[0].revents & POLLIN) {
                Accept();
            }
            for (size_t i = 1; i < watched.size(); ++i) {
                // Pass closes both ends of a pair, so the second may still be listed in this
                // round. New connections are accepted before this loop, so a number closed in it
                // is not taken again by a new socket within the round.
                if (watched[i].revents != 0 && peers.contains(watched[i].fd)) {
                    Pass(watched[i].fd);
                }
            }
        }
    }

    void Accept() {
        const int client = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
        const int server = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(target))};
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (client < 0 || ::connect(server, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
            ::close(client);
            ::close(server);
            return;
        }
        // Stored both ways, so that Pass finds the other end from whichever one has bytes.
        peers[client] = server;
        peers[server] = client;
    }

    void Pass(int from) {
        char bytes[kChunk];
        const ssize_t read = ::recv(from, bytes, sizeof bytes, 0);
        const int to = peers.at(from);
        // Zero is the peer's end of stream and a negative count an error; either closes the whole
        // pair, with no half-open state.
        bool isOpen = read > 0;
        for (ssize_t sent = 0; isOpen && sent < read;) {
            // A send may take only part of the bytes, so the loop goes on from where it stopped.
            // MSG_NOSIGNAL turns a write to a closed peer into an error in place of a SIGPIPE that
            // would end the test.
            const ssize_t wrote = ::send(to, bytes + sent, read - sent, MSG_NOSIGNAL);
            isOpen = wrote > 0;
            sent += std::max<ssize_t>(wrote, 0);
        }
        if (!isOpen) {
            peers.erase(from);
            peers.erase(to);
            ::close(from);
            ::close(to);
        }
    }

    int target = 0;
    int listener = -1;
    int port = 0;
    std::atomic<bool> isCut = false;
    std::atomic<bool> stopping = false;
    std::map<int, int> peers;
    std::thread thread;
};

/// How many of the chat's links nginx holds open to the chat.
int ChatLinksOf(const TlsProxy& proxy) {
    int links = 0;
    for (const TcpEnd& end : ConnectionsOf(proxy.ProxyProcesses())) {
        // Only nginx's end of such a link has the chat's port as its remote one.
        links += end.remotePort == proxy.ChatPort() ? 1 : 0;
    }
    return links;
}

TEST(SlowChatLink, ALinkWhosePlayersNetworkHasGoneIsClosedAtTheProxyWithinThreeMinutes) {
    std::optional<TlsProxy> proxy;
    ASSERT_NO_THROW(proxy.emplace());
    Relay network(proxy->Port());
    TrustCertificates(proxy->Authority());
    {
        Playtest game(
            {.language = LanguageState::English, .serverUrl = fmt::format("https://localhost:{}", network.Port())});
        game.Enter();
        game.WaitFor("the chat's link", [] {
            std::this_thread::sleep_for(1ms);
            return CChatManager::IsChatConnect();
        });
        ASSERT_EQ(ChatLinksOf(*proxy), 1);
        network.Cut();
        const Clock::time_point gone = Clock::now();
        // Looks once a second and stops as soon as the link has gone, so a pass need not take the
        // full three minutes.
        while (ChatLinksOf(*proxy) > 0 && Clock::now() - gone < kMostADeadLinkStays) {
            std::this_thread::sleep_for(1s);
        }
        EXPECT_EQ(ChatLinksOf(*proxy), 0);
        EXPECT_LT(Clock::now() - gone, kMostADeadLinkStays);
        // So that the game, as it closes, need not wait out its requests.
        network.Mend();
    }
    TrustCertificates({});
}

} // namespace
} // namespace varnok

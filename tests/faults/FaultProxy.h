#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace varnok {

/// What a bad mobile network does to one request of the game.
enum class Fault {
    /// The server's own refusal while it is busy, 503 with `Retry-After: 1`, to every command for three seconds.
    Busy,
    /// No connection is accepted and those open are reset, until the proxy is healed.
    Outage,
    /// The server stores what the request says; its reply breaks off inside its head.
    CutHead,
    /// The same, inside its body.
    CutBody,
    /// The server stores it, and its reply is held until the game has given up waiting.
    HeldReply,
    /// The request is held until the game has given up on it, its retry has been answered and so has the next request
    /// of the same command (or the proxy is healed), then the server gets it, late.
    LateRequest,
};

std::string_view NameOf(Fault fault);

/// A proxy on the loopback address between the game and its server. HTTP/1.1 with keep-alive; a request counts when
/// its form names a command in its field `request`. Everything else passes untouched.
class FaultProxy {
public:
    static constexpr std::chrono::seconds kBusyTime{3};

    /// `server` such as "http://127.0.0.1:8080".
    explicit FaultProxy(const std::string& server);
    ~FaultProxy();
    FaultProxy(const FaultProxy&) = delete;
    FaultProxy& operator=(const FaultProxy&) = delete;

    std::string Address() const;

    /// Strikes the `nth` command from now on (1 is the next) of those that `counts` takes, every one without it.
    void Arm(Fault fault, int nth, std::function<bool(std::string_view command)> counts = {});
    /// Ends an outage, and hands a held request to the server at once.
    void Heal();
    bool HasStruck() const;
    /// Every command counted since the last Arm, each with its table when it names one: "DB_UPDATE CoinData".
    std::vector<std::string> Commands() const;

private:
    struct Exchange;

    void Accept();
    void Serve(int client);
    /// False when the connection is to end.
    bool Pass(int client, int& upstream, std::string& input);
    /// Which fault, if any, this command meets.
    std::optional<Fault> Count(const std::string& command);
    /// Once the game has had the same command answered twice since, or the proxy is healed.
    void DeliverLate(const std::string& request, const std::string& command);
    void Start(std::function<void()> work);

    const int serverPort;
    int listener = -1;
    int port = 0;
    std::atomic<bool> isStopping = false;

    mutable std::mutex mutex;
    std::condition_variable changed;
    std::optional<Fault> armed;
    std::function<bool(std::string_view)> counts;
    int target = 0;
    int counted = 0;
    bool hasStruck = false;
    bool isDown = false;
    std::chrono::steady_clock::time_point busyUntil;
    /// How many times each command has been answered; a late request waits for one more than when it was held.
    std::map<std::string, int> answered;
    int lateRequests = 0;
    bool isHealed = false;
    std::vector<std::string> commands;

    std::vector<std::thread> threads;
    std::thread acceptor;
};

} // namespace varnok

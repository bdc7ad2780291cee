#include "tools/server-bench/ChatTalker.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <fmt/format.h>
#include <httplib.h>

#include "base/Files.h"
#include "server/CompanionServer.h"
#include "tools/server-bench/ChatBenchLink.h"

namespace varnok::server {
namespace {

using namespace chatbench;

constexpr std::string_view kTalker = "Talker";
/// What the talker's lines start with, before their number.
constexpr std::string_view kTalkerMark = R"(\"msg\":\"T)";
constexpr milliseconds kNewcomerEvery{500};
/// What a newcomer's whole arrival should take, from his connection to hearing his own line.
constexpr double kPromptArrivalMs = 200;
constexpr milliseconds kArrivalPatience{10'000};
constexpr milliseconds kPromptRead{100};
/// As a slow phone in a busy channel reads.
constexpr size_t kSlowReadBytes = 64 * 1024;
constexpr milliseconds kSlowReadEvery{5000};
constexpr int kSlowReaderWindow = 16 * 1024;
constexpr auto kOneSecond = std::chrono::seconds(1);

double MsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

/// A line of the longest size that the chat passes on, numbered so that a listener tells which he missed.
std::string NumberedLine(int number) {
    return LongestLine(kTalker, fmt::format("T{}", number));
}

std::string Publish(const std::string& line) {
    return Json::Object({{"op", "publish"}, {"channel", ChannelName(0)}, {"text", line}}).Dump();
}

/// A member of the talker's channel who reads all he is sent at once, and keeps the numbers of the talker's lines.
class Listener {
public:
    Listener(int port, const ChatAccount& account) : link(port, 0) {
        link.SignIn(account);
        link.Join(ChannelName(0));
    }

    void Start() {
        reader = std::jthread([this](std::stop_token stop) {
            while (!stop.stop_requested() && !link.isClosed) {
                if (const std::optional<std::string> message = link.Next(kPromptRead)) {
                    Hear(*message);
                }
            }
        });
    }

    void Stop() { reader = {}; }

    std::vector<int> heard;
    bool IsClosed() const { return link.isClosed; }

private:
    void Hear(const std::string& message) {
        for (size_t at = message.find(kTalkerMark); at != std::string::npos;
             at = message.find(kTalkerMark, at + kTalkerMark.size())) {
            heard.push_back(std::atoi(message.c_str() + at + kTalkerMark.size()));
        }
    }

    WebLink link;
    std::jthread reader;
};

/// Posts numbered lines back to back, or at a set pace, reads what the chat tells him as he goes, and links again at
/// once whenever the chat closes his link, as a flooder would.
class FastTalker {
public:
    FastTalker(int port, ChatAccount account) : port(port), account(std::move(account)) {}

    void Start(int linesPerSecond) {
        writer = std::jthread([this, linesPerSecond](std::stop_token stop) {
            const auto start = Clock::now();
            const auto interval = std::chrono::duration_cast<Clock::duration>(kOneSecond) / std::max(linesPerSecond, 1);
            for (int number = 0; !stop.stop_requested(); ++links) {
                std::optional<WebLink> made;
                try {
                    made.emplace(port, 0);
                    made->SignIn(account);
                } catch (const std::exception&) {
                    // Not let in this time: he tries again.
                    continue;
                }
                WebLink& link = *made;
                link.Join(ChannelName(0));
                for (; !stop.stop_requested(); ++number) {
                    if (linesPerSecond > 0) {
                        std::this_thread::sleep_until(start + number * interval);
                    }
                    if (!link.Send(Publish(NumberedLine(number)))) {
                        break;
                    }
                    ++sent;
                    if (!Read(link)) {
                        break;
                    }
                }
                if (const std::string reason = link.CloseReason(); !reason.empty()) {
                    lastClose = reason;
                }
            }
        });
    }

    void Stop() { writer = {}; }

    std::atomic<int> sent = 0;
    std::atomic<int> notices = 0;
    /// The links he made, the first included.
    std::atomic<int> links = 0;
    /// Read once he has stopped.
    std::string lastClose;

private:
    /// What has come, without waiting; false once the link has closed.
    bool Read(WebLink& link) {
        while (const std::optional<std::string> message = link.Next(milliseconds(0))) {
            notices += message->find(R"("op":"slowDown")") != std::string::npos ? 1 : 0;
        }
        return !link.isClosed;
    }

    int port;
    ChatAccount account;
    std::jthread writer;
};

/// How long each of a newcomer's steps took, from his connection on.
struct Arrival {
    double linked = 0;
    double signedIn = 0;
    double joined = 0;
    double heardOwn = 0;
    bool isWhole = false;
};

std::optional<std::string> NextWith(WebLink& link, std::string_view text) {
    const auto deadline = Clock::now() + kArrivalPatience;
    while (Clock::now() < deadline) {
        const std::optional<std::string> message = link.Next(kArrivalPatience);
        if (!message) {
            return std::nullopt;
        }
        if (message->find(text) != std::string::npos) {
            return message;
        }
    }
    return std::nullopt;
}

Arrival Arrive(int port, const ChatAccount& account) {
    Arrival arrival;
    const auto start = Clock::now();
    try {
        WebLink link(port, 0);
        arrival.linked = MsSince(start);
        link.SignIn(account);
        arrival.signedIn = MsSince(start);
        link.Join(ChannelName(0));
        if (!NextWith(link, R"("op":"subscribed")")) {
            return arrival;
        }
        arrival.joined = MsSince(start);
        link.Send(Publish(StampedLine(account.nickname)));
        if (!NextWith(link, fmt::format(R"(\"n\":\"{}\")", account.nickname))) {
            return arrival;
        }
        arrival.heardOwn = MsSince(start);
        arrival.isWhole = true;
    } catch (const std::exception&) {
        // Not let in within the patience: counted as not whole.
    }
    return arrival;
}

/// Reads a slow phone's share now and then, and tells whether the chat kept him.
class SlowReader {
public:
    SlowReader(int port, const ChatAccount& account) : link(port, kSlowReaderWindow) {
        link.SignIn(account);
        link.Join(ChannelName(0));
        reader = std::jthread([this](std::stop_token stop) {
            while (!stop.stop_requested() && link.Take(kSlowReadBytes, kPromptRead)) {
                for (const auto next = Clock::now() + kSlowReadEvery; Clock::now() < next && !stop.stop_requested();) {
                    std::this_thread::sleep_for(kPromptRead);
                }
            }
        });
    }

    std::string Outcome() {
        reader = {};
        if (!link.isClosed && !link.IsClosedByChat()) {
            return "kept";
        }
        const std::string reason = link.CloseReason();
        return reason.empty() ? "closed, no reason given" : "closed: " + reason;
    }

private:
    WebLink link;
    std::jthread reader;
};

} // namespace

void MeasureChatBesideFastTalker(int listenerCount, int linesPerSecond, std::chrono::seconds span) {
    const TemporaryFolder folder;
    std::optional<CompanionServer> server(ServerOptions{.dataFolder = folder.Path(), .chatPort = 0});
    const int port = server->ChatPort();
    httplib::Client http(server->Address());
    const int newcomerCount = static_cast<int>(span / kNewcomerEvery);
    std::vector<ChatAccount> newcomers;
    for (int i = 0; i < newcomerCount; ++i) {
        newcomers.push_back(MakeAccount(http, fmt::format("Newcomer{}", i)));
    }
    std::vector<ChatAccount> listenerAccounts;
    std::vector<std::unique_ptr<Listener>> listeners;
    for (int i = 0; i < listenerCount; ++i) {
        // As many links an account as a player may hold, one for each of his devices.
        if (i % ChatServer::kLinksPerAccount == 0) {
            listenerAccounts.push_back(MakeAccount(http, fmt::format("Listener{}", i)));
        }
        listeners.push_back(std::make_unique<Listener>(port, listenerAccounts.back()));
    }
    SlowReader slow(port, MakeAccount(http, "Slow"));
    FastTalker talker(port, MakeAccount(http, std::string(kTalker)));
    for (auto& listener : listeners) {
        listener->Start();
    }
    talker.Start(linesPerSecond);
    // His first link is in the channel before the first newcomer comes.
    std::this_thread::sleep_for(kNewcomerEvery);

    // One after another, each given as long as he takes within the patience, for as long as the talker posts.
    std::vector<Arrival> arrivals;
    for (const auto end = Clock::now() + span; Clock::now() < end && arrivals.size() < newcomers.size();) {
        const auto next = Clock::now() + kNewcomerEvery;
        arrivals.push_back(Arrive(port, newcomers[arrivals.size()]));
        std::this_thread::sleep_until(next);
    }
    const std::string slowOutcome = slow.Outcome();
    talker.Stop();
    std::this_thread::sleep_for(kOneSecond);
    for (auto& listener : listeners) {
        listener->Stop();
    }

    const int sent = talker.sent;
    std::vector<bool> passedOn(static_cast<size_t>(sent) + 1);
    for (const auto& listener : listeners) {
        for (const int number : listener->heard) {
            passedOn[static_cast<size_t>(std::clamp(number, 0, sent))] = true;
        }
    }
    const auto accepted = static_cast<size_t>(std::ranges::count(passedOn, true));
    int missing = 0;
    int outOfOrder = 0;
    int closed = 0;
    for (const auto& listener : listeners) {
        missing += listener->heard.size() < accepted ? 1 : 0;
        outOfOrder += std::ranges::is_sorted(listener->heard, std::less_equal<>()) ? 0 : 1;
        closed += listener->IsClosed() ? 1 : 0;
    }
    const int whole = static_cast<int>(std::ranges::count_if(arrivals, &Arrival::isWhole));
    std::vector<double> totals;
    for (const Arrival& arrival : arrivals) {
        totals.push_back(arrival.isWhole ? arrival.heardOwn
                                         : std::chrono::duration<double, std::milli>(kArrivalPatience).count());
    }
    std::ranges::sort(totals);
    const double median = totals.empty() ? 0 : totals[totals.size() / 2];
    const auto prompt = std::ranges::count_if(totals, [](double total) { return total <= kPromptArrivalMs; });
    const auto worst = [&arrivals](double Arrival::*step) {
        double most = 0;
        for (const Arrival& arrival : arrivals) {
            most = std::max(most, arrival.*step);
        }
        return most;
    };
    fmt::print(
        "chat beside a talker of 1 KB lines {} into a channel of {} prompt listeners, {} s: "
        "{} lines sent on {} links, {} passed on, {} notices to him{}; listeners that missed some: {}, out of order: "
        "{}, "
        "closed: {}; newcomers whole {} of {}, within 200 ms {}, median {:.0f} ms, worst linked {:.0f} ms, signed in "
        "{:.0f} ms, joined {:.0f} ms, heard his own line {:.0f} ms; a reader of 64 KB every 5 s {} (load {})\n",
        linesPerSecond > 0 ? fmt::format("at {} a second", linesPerSecond) : std::string("back to back"), listenerCount,
        span.count(), sent, talker.links.load(), accepted, talker.notices.load(),
        talker.lastClose.empty() ? "" : ", his links closed with " + talker.lastClose, missing, outOfOrder, closed,
        whole, arrivals.size(), prompt, median, worst(&Arrival::linked), worst(&Arrival::signedIn),
        worst(&Arrival::joined), worst(&Arrival::heardOwn), slowOutcome, Load());
    listeners.clear();
    server.reset();
}

} // namespace varnok::server

#include "tools/server-bench/ChatFloods.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <fmt/format.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include "base/Files.h"
#include "base/Json.h"
#include "base/JsonValueExtention.h"
#include "protocol/ServerPaths.h"
#include "protocol/ZRNetAPI.h"
#include "server/CompanionServer.h"
#include "tests/server/RawConnection.h"
#include "tools/server-bench/ChatBenchLink.h"
#include "tools/server-bench/LargeRows.h"

namespace varnok::server {
namespace {

using namespace chatbench;

constexpr double kMegabyte = 1024 * 1024;
constexpr int kNonReaderWindow = 4096;
/// As many links as one player may hold at once: a flood needs this many accounts for each such link.
constexpr size_t kLinksPerAccount = ChatServer::kLinksPerAccount;
constexpr int kPlayers = 20;
constexpr int kChannelCapacity = ChatServer::kChannelCapacity;
constexpr milliseconds kWithin{1000};
constexpr milliseconds kTalkerPause{2};
constexpr int kPrivateEvery = 5;
/// Past this the kernel holds for the chat's port, the links are let go: the machine is shared.
constexpr double kKernelStopMb = 600;
constexpr auto kAfterLinksHaveGone = std::chrono::seconds(15);
constexpr auto kFillBeforeStop = std::chrono::seconds(5);
constexpr std::string_view kTalker = "Talker";
constexpr size_t kUnpacedBurst = 1'000'000;

double ResidentMb() {
    return static_cast<double>(ResidentBytes()) / kMegabyte;
}

/// How late the lines that a player heard were.
struct Hearing {
    int sent = 0;
    int ownHeard = 0;
    int ownLate = 0;
    milliseconds ownSlowest{0};
    int talkerHeard = 0;
    int talkerLate = 0;
    milliseconds talkerSlowest{0};
};

/// A player who posts a line every second and reads all he is sent.
class RealPlayer {
public:
    RealPlayer(int port, ChatAccount account) : account(std::move(account)), link(port, 0) {
        link.SignIn(this->account);
        link.Join(ChannelName(0));
    }

    void Start() {
        reader = std::jthread([this](std::stop_token stop) {
            while (!stop.stop_requested() && !link.isClosed) {
                if (const std::optional<std::string> message = link.Next(milliseconds(100))) {
                    Hear(*message);
                }
            }
        });
        writer = std::jthread([this](std::stop_token stop) {
            for (auto next = Clock::now(); !stop.stop_requested(); next += std::chrono::seconds(1)) {
                std::this_thread::sleep_until(next);
                const std::string line = StampedLine(account.nickname);
                link.Send(Json::Object({{"op", "publish"}, {"channel", ChannelName(0)}, {"text", line}}).Dump());
                ++hearing.sent;
            }
        });
    }

    /// Once his last line has had time to come back.
    void StopPosting() { writer = {}; }
    void StopReading() { reader = {}; }

    Hearing hearing;

private:
    void Hear(const std::string& message) {
        const Json frame = Json::Parse(message);
        if (SafeGetString(frame, "op") != "messages") {
            return;
        }
        const Json& senders = frame["senders"];
        const Json& lines = frame["messages"];
        for (size_t i = 0; i < senders.Size(); ++i) {
            const std::string sender = senders[i].AsString();
            if (sender != account.nickname && sender != kTalker) {
                continue;
            }
            const milliseconds age = AgeOf(lines[i].AsString());
            const bool isOwn = sender == account.nickname;
            (isOwn ? hearing.ownHeard : hearing.talkerHeard) += 1;
            (isOwn ? hearing.ownLate : hearing.talkerLate) += age > kWithin ? 1 : 0;
            milliseconds& slowest = isOwn ? hearing.ownSlowest : hearing.talkerSlowest;
            slowest = std::max(slowest, age);
        }
    }

    ChatAccount account;
    WebLink link;
    std::jthread reader;
    std::jthread writer;
};

/// Posts lines of the longest size to every channel that it has joined in turn, and private texts to the accounts.
class Talker {
public:
    Talker(int port, ChatAccount account, std::vector<ChatAccount> addressees)
        : account(std::move(account)), addressees(std::move(addressees)), link(port, 0) {
        link.SignIn(this->account);
    }

    void Join(size_t channel) {
        link.Join(ChannelName(channel));
        const std::scoped_lock lock(mutex);
        channels.push_back(channel);
    }

    size_t Channels() {
        const std::scoped_lock lock(mutex);
        return channels.size();
    }

    void Start() {
        reader = std::jthread([this](std::stop_token stop) {
            while (!stop.stop_requested() && !link.isClosed) {
                link.Next(milliseconds(100));
            }
        });
        writer = std::jthread([this](std::stop_token stop) {
            for (size_t turn = 0; !stop.stop_requested(); ++turn) {
                std::this_thread::sleep_for(kTalkerPause);
                size_t channel = 0;
                {
                    const std::scoped_lock lock(mutex);
                    channel = channels[turn % channels.size()];
                }
                const std::string line = StampedLine(account.nickname);
                bool isOpen = link.Send(
                    Json::Object({{"op", "publish"}, {"channel", ChannelName(channel)}, {"text", line}}).Dump());
                if (turn % kPrivateEvery == 0) {
                    const ChatAccount& to = addressees[turn / kPrivateEvery % addressees.size()];
                    isOpen = isOpen &&
                             link.Send(Json::Object({{"op", "private"}, {"to", to.nickname}, {"text", line}}).Dump());
                }
                lines += isOpen ? 1 : 0;
                if (!isOpen) {
                    return;
                }
            }
        });
    }

    void Stop() {
        writer = {};
        reader = {};
    }

    std::atomic<int> lines = 0;

private:
    ChatAccount account;
    std::vector<ChatAccount> addressees;
    WebLink link;
    std::mutex mutex;
    std::vector<size_t> channels;
    std::jthread reader;
    std::jthread writer;
};

/// Links that sign in with a few accounts each, join the first two channels with room and never read again. The talker
/// joins each channel before them, so that its lines reach them.
class SilentLinks {
public:
    SilentLinks(int port, const std::vector<ChatAccount>& accounts, size_t count, Talker& talker) {
        for (size_t i = 0; i < count; ++i) {
            std::vector<int> counts = ChannelCounts(port);
            while (talker.Channels() < counts.size()) {
                ++counts[talker.Channels()];
                talker.Join(talker.Channels());
            }
            auto link = std::make_unique<WebLink>(port, kNonReaderWindow);
            link->SignIn(accounts[i / kLinksPerAccount]);
            for (size_t channel = 0, joined = 0; channel < counts.size() && joined < 2; ++channel) {
                if (counts[channel] < kChannelCapacity) {
                    link->Join(ChannelName(channel));
                    ++joined;
                }
            }
            links.push_back(std::move(link));
        }
    }

    size_t ClosedByChat() const {
        return static_cast<size_t>(
            std::ranges::count_if(links, [](const auto& link) { return link->IsClosedByChat(); }));
    }

private:
    std::vector<std::unique_ptr<WebLink>> links;
};

} // namespace

void MeasureChatBesideNonReaders(int nonReaderCount, std::chrono::seconds span, int waves) {
    const auto count = static_cast<size_t>(nonReaderCount);
    // The chat's quarter of the descriptors holds its 1,024 links.
    RaiseDescriptors(8192);
    const TemporaryFolder folder;
    // The talker fills the links' queues far faster than the chat lets a player post.
    std::optional<CompanionServer> server(
        ServerOptions{.dataFolder = folder.Path(), .chatPort = 0, .chat = {.postBurst = kUnpacedBurst}});
    const int port = server->ChatPort();
    httplib::Client http(server->Address());
    std::vector<ChatAccount> flooders;
    for (size_t i = 0; i * kLinksPerAccount < count; ++i) {
        flooders.push_back(MakeAccount(http, fmt::format("Flood{}", i)));
    }
    std::vector<ChatAccount> playerAccounts;
    for (int i = 0; i < kPlayers; ++i) {
        playerAccounts.push_back(MakeAccount(http, fmt::format("Player{}", i)));
    }
    const ChatAccount talkerAccount = MakeAccount(http, std::string(kTalker));
    const double start = ResidentMb();
    ForgetResidentPeak();
    std::vector<std::unique_ptr<RealPlayer>> players;
    for (const ChatAccount& account : playerAccounts) {
        players.push_back(std::make_unique<RealPlayer>(port, account));
    }
    Talker talker(port, talkerAccount, flooders);
    talker.Join(0);
    for (auto& player : players) {
        player->Start();
    }
    talker.Start();

    double mostKernel = 0;
    size_t closedByChat = 0;
    bool isStopped = false;
    const int talkerBefore = talker.lines;
    for (int wave = 0; wave < waves && !isStopped; ++wave) {
        SilentLinks links(port, flooders, count, talker);
        // Held for their share of the span once all are in, however long the chat took to let them in.
        for (const auto end = Clock::now() + span / waves; Clock::now() < end && !isStopped;) {
            mostKernel = std::max(mostKernel, KernelTcpMbOfPort(port, true));
            isStopped = mostKernel > kKernelStopMb;
            std::this_thread::sleep_for(milliseconds(100));
        }
        closedByChat += links.ClosedByChat();
    }
    const int talkerLines = talker.lines - talkerBefore;
    for (auto& player : players) {
        player->StopPosting();
    }
    std::this_thread::sleep_for(2 * kWithin);
    for (auto& player : players) {
        player->StopReading();
    }
    const double peak = static_cast<double>(PeakResidentBytes()) / kMegabyte;
    Hearing all;
    for (const auto& player : players) {
        const Hearing& each = player->hearing;
        all.sent += each.sent;
        all.ownHeard += each.ownHeard;
        all.ownLate += each.ownLate;
        all.ownSlowest = std::max(all.ownSlowest, each.ownSlowest);
        all.talkerHeard += each.talkerHeard;
        all.talkerLate += each.talkerLate;
        all.talkerSlowest = std::max(all.talkerSlowest, each.talkerSlowest);
    }
    std::this_thread::sleep_for(kAfterLinksHaveGone);
    const double after = ResidentMb();
    fmt::print(
        "chat beside {} links of {} accounts that join two channels and never read, in {} waves over {} s{}: "
        "the talker's {} lines of 1 KB, a private text after every {}th; {} players' own lines {} of {} heard, {} "
        "late, "
        "slowest {} ms; the talker's {} heard, {} late, slowest {} ms; {} links closed by the chat; kernel TCP "
        "memory of the chat's sockets {:.0f} MB at most; resident {:.0f} MB at the start, peak {:.0f} MB, {:.0f} MB "
        "{} s after the links had gone (load {})\n",
        count, flooders.size(), waves, span.count(), isStopped ? " (stopped at the kernel's bound)" : "", talkerLines,
        kPrivateEvery, kPlayers, all.ownHeard, all.sent, all.ownLate, all.ownSlowest.count(), all.talkerHeard,
        all.talkerLate, all.talkerSlowest.count(), closedByChat, mostKernel, start, peak, after,
        kAfterLinksHaveGone.count(), Load());

    // The stop, with every link's socket full, unless the system was already holding too much for them.
    if (isStopped) {
        fmt::print("the server's stop beside {} such links: not measured, since they hold too much\n", count);
        server.reset();
    } else {
        SilentLinks links(port, flooders, count, talker);
        std::this_thread::sleep_for(kFillBeforeStop);
        const double kernel = KernelTcpMbOfPort(port, true);
        const auto before = Clock::now();
        server.reset();
        const double stopMs = std::chrono::duration<double, std::milli>(Clock::now() - before).count();
        fmt::print("the server's stop beside {} such links, {:.0f} MB in the kernel: {:.0f} ms (load {})\n", count,
                   kernel, stopMs, Load());
    }
    talker.Stop();
    players.clear();
}

} // namespace varnok::server

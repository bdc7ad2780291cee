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
#include "tools/server-bench/LargeRows.h"

namespace varnok::server {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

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

double ResidentMb() {
    return static_cast<double>(ResidentBytes()) / kMegabyte;
}

int64_t StampNow() {
    return std::chrono::duration_cast<std::chrono::microseconds>(Clock::now().time_since_epoch()).count();
}

/// A line of the longest size that the chat passes on, which tells when it was sent.
std::string StampedLine(std::string_view nickname) {
    const auto line = [&](size_t padding) {
        return Json::Object({{"a", 0},
                             {"msg", fmt::format("{}:{}", StampNow(), std::string(padding, 'x'))},
                             {"m", ""},
                             {"c", 100},
                             {"l", 3},
                             {"r", 0},
                             {"n", std::string(nickname)},
                             {"t", 0}})
            .Dump();
    };
    return line(ChatServer::kMaxMessageBytes - line(0).size());
}

/// How long ago the stamped line was sent.
milliseconds AgeOf(const std::string& line) {
    const std::string text = SafeGetString(Json::Parse(line), "msg");
    const int64_t sent = std::stoll(text.substr(0, text.find(':')));
    return std::chrono::duration_cast<milliseconds>(std::chrono::microseconds(StampNow() - sent));
}

struct ChatAccount {
    std::string nickname;
    int64_t usn = 0;
    std::string key;
};

std::string Form(const ZRNetAPI& command, const Json& fields) {
    return httplib::detail::params_to_query_str({{"request", command.ToString()}, {"data", fields.Dump()}});
}

Json Command(httplib::Client& http, const ZRNetAPI& command, const Json& fields) {
    const httplib::Result result =
        http.Post(std::string(ServerPaths::kCommands), Form(command, fields), "application/x-www-form-urlencoded");
    if (!result) {
        throw std::runtime_error("the server did not answer");
    }
    return Json::Parse(result->body);
}

/// A guest with a nickname, signed in.
ChatAccount MakeAccount(httplib::Client& http, const std::string& nickname) {
    const Json guest = Json::Parse(http.Post(std::string(ServerPaths::kSdkGuest))->body);
    const Json login = Json::Object({{"hid", guest["hid"].Dump()}, {"did", guest["did"]}, {"sk", guest["token"]}});
    const Json row = Command(http, ZRNetAPI::GM_LOGIN, login)["returnValue"]["row"];
    Json identity = Json::Object({{"sk", row["sk"]}, {"usn", row["sn"]}, {"hid", guest["hid"]}, {"did", guest["did"]}});
    Command(http, ZRNetAPI::DB_CREATE_NICKNAME, identity.Set("nickname", nickname));
    return {nickname, row["sn"].AsLong(), row["sk"].AsString()};
}

/// A WebSocket link to the chat, as a client makes it by hand. One thread may send while another reads.
class WebLink {
public:
    WebLink(int port, int window) : connection(port, window) {
        connection.Offer(WebSocketUpgrade());
        while (pending.find("\r\n\r\n") == std::string::npos) {
            if (!Receive(milliseconds(5000))) {
                throw std::runtime_error("the chat did not upgrade the link");
            }
        }
        pending.erase(0, pending.find("\r\n\r\n") + 4);
    }
    WebLink(const WebLink&) = delete;
    WebLink& operator=(const WebLink&) = delete;

    void SignIn(const ChatAccount& account) {
        Send(Json::Object({{"op", "auth"}, {"user", account.nickname}, {"usn", account.usn}, {"key", account.key}})
                 .Dump());
        const std::optional<std::string> answer = Next(milliseconds(5000));
        if (!answer || answer->find("welcome") == std::string::npos) {
            throw std::runtime_error("the chat did not welcome " + account.nickname);
        }
    }

    void Join(const std::string& channel) {
        Send(Json::Object({{"op", "subscribe"}, {"channel", channel}, {"history", -1}}).Dump());
    }

    /// False once the chat has closed the link.
    bool Send(std::string_view payload) {
        const std::string frame = WebSocketText(payload);
        const std::scoped_lock lock(sending);
        return connection.Offer(frame);
    }

    /// The next text message; nothing once the link has closed, or when none came within `patience`.
    std::optional<std::string> Next(milliseconds patience) {
        std::string message;
        while (true) {
            if (const std::optional<size_t> end = FrameEnd()) {
                const auto opcode = static_cast<uint8_t>(pending[0]) & 0x0f;
                const bool isLast = (static_cast<uint8_t>(pending[0]) & 0x80) != 0;
                message += pending.substr(headBytes, *end - headBytes);
                pending.erase(0, *end);
                if (opcode == 0x8) {
                    isClosed = true;
                    return std::nullopt;
                }
                if (isLast && opcode <= 0x2) {
                    return message;
                }
                if (opcode > 0x2) {
                    message.clear();
                }
                continue;
            }
            if (!Receive(patience)) {
                return std::nullopt;
            }
        }
    }

    /// Whether the chat has closed the link, read or not.
    bool IsClosedByChat() const { return connection.ClosesUnread(milliseconds(0)); }

    bool isClosed = false;

private:
    bool Receive(milliseconds patience) {
        const std::string received = connection.ReadSome(patience);
        isClosed = connection.isClosed;
        pending += received;
        return !received.empty();
    }

    /// Where the frame at the front of what arrived ends, once it has arrived whole.
    std::optional<size_t> FrameEnd() {
        if (pending.size() < 2) {
            return std::nullopt;
        }
        const auto byte = [this](size_t at) { return static_cast<uint64_t>(static_cast<uint8_t>(pending[at])); };
        uint64_t length = byte(1) & 0x7f;
        headBytes = 2;
        if (length == 126) {
            headBytes = 4;
            length = pending.size() < 4 ? 0 : byte(2) << 8 | byte(3);
        } else if (length == 127) {
            headBytes = 10;
            length = 0;
            for (size_t at = 2; at < 10 && at < pending.size(); ++at) {
                length = length << 8 | byte(at);
            }
        }
        if (pending.size() < headBytes || pending.size() < headBytes + length) {
            return std::nullopt;
        }
        return headBytes + length;
    }

    RawConnection connection;
    std::mutex sending;
    std::string pending;
    size_t headBytes = 0;
};

/// The channels' members as the chat lists them.
std::vector<int> ChannelCounts(int port) {
    httplib::Client web(fmt::format("http://127.0.0.1:{}", port));
    const httplib::Result answer = web.Post("/chat/GetChannelList.php?now=1", "", "application/x-www-form-urlencoded");
    std::vector<int> counts;
    if (answer) {
        const Json list = Json::Parse(answer->body);
        for (const Json& channel : list["channel_list"].Elements()) {
            counts.push_back(SafeGetInt(channel, "user_count"));
        }
    }
    return counts;
}

std::string ChannelName(size_t index) {
    return fmt::format("varnok-{}", index + 1);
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

void RaiseDescriptors(rlim_t wanted) {
    rlimit limit{};
    ::getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_cur = std::min(limit.rlim_max, std::max(limit.rlim_cur, wanted));
    ::setrlimit(RLIMIT_NOFILE, &limit);
}

std::string Load() {
    std::ifstream loadavg("/proc/loadavg");
    std::string one;
    std::string five;
    loadavg >> one >> five;
    return one + " " + five;
}

} // namespace

void MeasureChatBesideNonReaders(int nonReaderCount, std::chrono::seconds span, int waves) {
    const auto count = static_cast<size_t>(nonReaderCount);
    // The chat's quarter of the descriptors holds its 1,024 links.
    RaiseDescriptors(8192);
    const TemporaryFolder folder;
    std::optional<CompanionServer> server(ServerOptions{.dataFolder = folder.Path(), .chatPort = 0});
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

#include "server/CompanionServer.h"

#include <mutex>
#include <random>

#include <fmt/format.h>
#include <malloc.h>
#include <sys/socket.h>

#include "server/Catalogue.h"
#include "server/DescriptorBudget.h"
#include "server/Listening.h"
#include "server/PlayerLog.h"
#include "server/Registry.h"
#include "server/Restore.h"
#include "server/Secrets.h"
#include "server/chat/ChatServer.h"
#include "server/commands/CommandService.h"
#include "server/http/HttpServer.h"
#include "server/http/Routes.h"
#include "server/store/Schema.h"
#include "server/store/Store.h"

namespace varnok::server {
namespace {

Clock ChooseClock(const ServerOptions& options) {
    if (!options.clock) {
        return SystemTime;
    }
    return [clock = options.clock] { return std::chrono::floor<Time::duration>(clock()); };
}

/// The chat believes a player only with the session key of his latest login, and lets no barred player in.
std::unique_ptr<ChatServer> StartChat(const ServerOptions& options, const DescriptorBudget& budget, Store& store,
                                      const PlayerLog& log) {
    if (!options.chatPort) {
        return nullptr;
    }
    ChatServerOptions chat{.host = options.host, .port = *options.chatPort, .limits = options.chat};
    chat.limits.maxLinks = budget.ChatLinks(chat.limits.maxLinks);
    // The chat's one thread asks, so only what must write waits for the writer.
    chat.findSessionNickname = [&store](int64_t usn, std::string_view key) -> std::optional<std::string> {
        Snapshot snapshot(store);
        const std::optional<Account> account = snapshot.accounts.FindBySerialNumber(usn);
        if (!account || account->nickname.empty() || key.empty() || !MatchesDigest(key, account->sessionHash) ||
            snapshot.players.BarredFor(account->hid)) {
            return std::nullopt;
        }
        return account->nickname;
    };
    chat.findBarred = [&store](const std::vector<int64_t>& usns) {
        Snapshot snapshot(store);
        std::vector<int64_t> barred;
        for (const int64_t usn : usns) {
            const std::optional<Account> account = snapshot.accounts.FindBySerialNumber(usn);
            if (!account || snapshot.players.BarredFor(account->hid)) {
                barred.push_back(usn);
            }
        }
        return barred;
    };
    chat.signedIn = [&store, &log](int64_t usn, const std::string& nickname) {
        const std::optional<Account> account = Snapshot(store).accounts.FindBySerialNumber(usn);
        log.Tell({PlayerNews::Kind::ChatSignedIn, account ? account->hid : 0, nickname});
    };
    chat.takeAnnouncements = [&store] {
        if (Snapshot(store).Announcements().empty()) {
            return std::vector<std::string>();
        }
        Transaction transaction(store);
        std::vector<std::string> texts = transaction.Announcements();
        if (!texts.empty()) {
            transaction.SetAnnouncements({});
            transaction.Commit();
        }
        return texts;
    };
    return std::make_unique<ChatServer>(chat);
}

/// Keeps glibc to one pool of freed memory, for every thread of the process. It would make one for each thread that
/// finds the others busy, up to eight for each core; the loop's trim gives back what lies free inside each pool but
/// only the end of the first, and after a burst of large saves each of four pools still held 15 to 20 MB at its end.
void KeepOneAllocatorPool() {
    static std::once_flag once;
    std::call_once(once, [] { ::mallopt(M_ARENA_MAX, 1); });
}

ConnectionLimits HttpLimits(const ServerOptions& options, const DescriptorBudget& budget) {
    ConnectionLimits limits = options.connections;
    limits.maxConnections = budget.HttpConnections(limits.maxConnections);
    return limits;
}

} // namespace

/// In the order of their start: the database comes before what uses it, and requests end before anything they use.
struct CompanionServer::Parts {
    explicit Parts(const ServerOptions& options)
        : host(options.host),
          chatUrl(options.chatUrl),
          budget(options.chatPort.has_value()),
          log(options.tellPlayers, ChooseClock(options)),
          store(options.dataFolder, Database::Mode::Create),
          commands(store, catalogue, ChooseClock(options), options.randomSeed.value_or(std::random_device()()), log),
          registry(store, ChooseClock(options), log),
          // Before the chat's, so that a start on a port in use says so of the server's port first.
          httpSocket(options.host, options.port, SOMAXCONN, Listener::Http),
          chat(StartChat(options, budget, store, log)),
          http(
              httpSocket.Release(),
              [this](const HttpRequest& request) {
                  return Route(request, commands, registry, catalogue, {chat ? chat->Port() : 0, chatUrl});
              },
              HttpLimits(options, budget)) {}

    std::string host;
    std::string chatUrl;
    DescriptorBudget budget;
    PlayerLog log;
    Store store;
    Catalogue catalogue;
    CommandService commands;
    Registry registry;
    ListeningSocket httpSocket;
    std::unique_ptr<ChatServer> chat;
    HttpServer http;
};

CompanionServer::CompanionServer(const ServerOptions& options) : lock(options.dataFolder) {
    KeepOneAllocatorPool();
    // Before anything can make a new store where a restore left none.
    RefuseUnfinishedRestore(options.dataFolder);
    const std::filesystem::path store = options.dataFolder / Store::kFileName;
    const bool isNewStore = !HoldsDatabase(store);
    try {
        parts = std::make_unique<Parts>(options);
    } catch (...) {
        // Removed while the folder is still held, so that a start on a mistyped --data leaves no empty store to confuse
        // with a real one.
        if (isNewStore) {
            RemoveDatabase(store);
        }
        throw;
    }
}

CompanionServer::~CompanionServer() = default;

std::string CompanionServer::Address() const {
    const bool isIpv6 = parts->host.find(':') != std::string::npos;
    return fmt::format("http://{}:{}", isIpv6 ? "[" + parts->host + "]" : parts->host, Port());
}

int CompanionServer::Port() const {
    return parts->http.Port();
}

int CompanionServer::ChatPort() const {
    return parts->chat ? parts->chat->Port() : 0;
}

std::string CompanionServer::ChatAddress() const {
    if (ChatPort() == 0) {
        return {};
    }
    const bool isIpv6 = parts->host.find(':') != std::string::npos;
    return fmt::format("http://{}:{}/chat/", isIpv6 ? "[" + parts->host + "]" : parts->host, ChatPort());
}

} // namespace varnok::server

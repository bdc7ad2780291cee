#include "server/CompanionServer.h"

#include <random>

#include <fmt/format.h>

#include "server/Catalogue.h"
#include "server/Registry.h"
#include "server/commands/CommandService.h"
#include "server/http/HttpServer.h"
#include "server/http/Routes.h"
#include "server/store/Store.h"

namespace varnok::server {
namespace {

Clock ChooseClock(const ServerOptions& options) {
    if (!options.clock) {
        return SystemTime;
    }
    return [clock = options.clock] { return std::chrono::floor<Time::duration>(clock()); };
}

} // namespace

/// In the order of their start: the lock comes before the database, and requests end before anything they use.
struct CompanionServer::Parts {
    explicit Parts(const ServerOptions& options)
        : host(options.host),
          lock(options.dataFolder),
          store(options.dataFolder, Database::Mode::Create),
          commands(store, catalogue, ChooseClock(options), options.randomSeed.value_or(std::random_device()())),
          registry(store, ChooseClock(options)),
          http(
              options.host, options.port,
              [this](const HttpRequest& request) { return Route(request, commands, registry); }, options.connections) {}

    std::string host;
    FolderLock lock;
    Store store;
    Catalogue catalogue;
    CommandService commands;
    Registry registry;
    HttpServer http;
};

CompanionServer::CompanionServer(const ServerOptions& options) : parts(std::make_unique<Parts>(options)) {}

CompanionServer::~CompanionServer() = default;

std::string CompanionServer::Address() const {
    const bool isIpv6 = parts->host.find(':') != std::string::npos;
    return fmt::format("http://{}:{}", isIpv6 ? "[" + parts->host + "]" : parts->host, Port());
}

int CompanionServer::Port() const {
    return parts->http.Port();
}

} // namespace varnok::server

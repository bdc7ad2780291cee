/*
 * Assembles the game in the order its parts depend on each other: a server, its own or a given
 * one, then the engine, the network and platform layers pointed at that server, and the first
 * scene last. The options for seed, language and clock are applied before that scene is loaded, so
 * that it already runs under them.
 */
#include "app/Game.h"

#include "app/Scenes.h"
#include "base/Paths.h"
#include "base/Rand.h"
#include "core/scenes/eScene.h"
#include "engine/Clock.h"
#include "engine/services/Preferences.h"
#include "engine/view/quick/Application.h"
#include "net/ZRNetManager.h"
#include "platform/CCorvexManager.h"
#include "platform/ChatAddressSettings.h"
#include "server/CompanionServer.h"

namespace varnok {
namespace {

std::unique_ptr<server::CompanionServer> StartOwnServer(const GameOptions& options) {
    // The server's chat runs on Qt, which the game's window must start.
    StartApplication(options.engine.display.headless);
    server::ServerOptions serverOptions{
        .dataFolder = Paths::Data() / "server", .randomSeed = options.seed, .chatPort = 0};
    // The lambda holds a share of the clock, which therefore lives as long as the server may ask
    // for the time. Both sides then agree on it, even when the clock does not follow the system's.
    // Without a clock the server keeps its default.
    if (const std::shared_ptr<Clock> clock = options.engine.clock) {
        serverOptions.clock = [clock] {
            const std::chrono::milliseconds sinceEpoch(clock->UtcNow().ToUnixMilliseconds());
            return std::chrono::system_clock::time_point(sinceEpoch);
        };
    }
    return std::make_unique<server::CompanionServer>(serverOptions);
}

} // namespace

// ownServer is null only when a URL was given, so the dereference for serverAddress is valid. That
// relies on the members being declared in this order.
Game::Game(const GameOptions& options)
    : ownServer(options.serverUrl ? nullptr : StartOwnServer(options)),
      serverAddress(ownServer ? ownServer->Address() : *options.serverUrl),
      engine(options.engine) {
    if (options.seed) {
        // The shared source is seeded before Rand is refilled from it; the other way round, Rand
        // would hold values that the seed did not decide.
        RandomSource::Shared().Seed(*options.seed);
        Rand::Refill(RandomSource::Shared());
    }
    if (options.language) {
        Prefs().SetInt("GameLanguage", static_cast<int>(*options.language));
    }
    ZRNetManager::UseServer(serverAddress);
    ZRNetManager::InitializeOnLoad();
    // Its own server's chat is known before the selection file names it, and whether or not that arrives.
    ChatAddressSettings::UseServer(ownServer ? ownServer->ChatAddress() : "");
    CCorvexManager::Initialize({.serverAddress = serverAddress, .isBuiltInServer = ownServer != nullptr});
    RegisterScenes(engine);
    engine.LoadScene(ToDesc(eScene::StartScene));
}

// Defined here because the header only declares CompanionServer, and a unique_ptr needs the full
// type to delete it.
Game::~Game() = default;

} // namespace varnok

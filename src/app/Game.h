#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "base/Language.h"
#include "engine/Engine.h"

namespace varnok {

namespace server {
class CompanionServer;
}

struct GameOptions {
    EngineOptions engine;
    /// The server to play on. Without one the game runs its own, on its clock and in the user's data folder.
    std::optional<std::string> serverUrl;
    /// Makes every roll repeatable.
    std::optional<uint64_t> seed;
    /// Stored as if the player had chosen it.
    std::optional<LanguageState> language;
};

/// The whole game, about to load its boot scene: step its engine, or run it in a window.
class Game {
public:
    /// Throws, with a message fit to show, when its own server cannot start.
    explicit Game(const GameOptions& options);
    ~Game();

    Engine& GetEngine() { return engine; }
    const std::string& ServerAddress() const { return serverAddress; }

private:
    std::unique_ptr<server::CompanionServer> ownServer; // Outlives the engine, whose last act may be a save.
    std::string serverAddress;
    Engine engine;
};

} // namespace varnok

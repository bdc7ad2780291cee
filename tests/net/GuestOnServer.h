#pragma once

#include "base/Files.h"
#include "core/CTimeManager.h"
#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/services/HttpClient.h"
#include "net/Backend.h"
#include "net/ZRNetManager.h"
#include "protocol/ServerPaths.h"
#include "server/CompanionServer.h"

namespace varnok {

/// A real server on the engine's clock, the game's clock and server client, and a guest who has logged in, all without
/// the platform layer. Make it a member of a fixture that has an engine and a data manager.
class GuestOnServer : public Lifetime {
public:
    GuestOnServer() : GuestOnServer([&clock = Engine::Instance().GetClock()] { return clock.UtcNow(); }) {}

    /// With a server that has a clock of its own, which is read from the server's threads.
    explicit GuestOnServer(std::function<DateTime()> serverTime)
        : companion({.dataFolder = serverFolder.Path(), .clock = ServerClock(std::move(serverTime)), .randomSeed = 1}) {
        ZRNetManager::UseServer(companion.Address());
        ZRNetManager::actGetIdentity.Set(*this, [this] { return identity; });
        engine.Kept().Add<CTimeManager>();
        engine.Kept().Add<ZRNetManager>();
        LogInNewGuest();
    }

    void LogInNewGuest() {
        const std::string url = companion.Address() + std::string(ServerPaths::kSdkGuest);
        const Json guest = Json::Parse(engine.Http().PostBlocking(url, {}, ZRNetManager::DEFAULT_TIMEOUT_POST).body);
        identity = {.isSetup = true,
                    .deviceId = guest["did"].AsString(),
                    .playerId = guest["hid"].AsLong(),
                    .playerToken = guest["token"].AsString()};
        ZRNetManager::Instance().Login(identity);
        AwaitReplies();
    }

    /// One frame, in which every request under way is answered.
    void Step() {
        engine.Http().WaitForPending();
        engine.Step();
    }

    /// Steps until no request is under way.
    void AwaitReplies() {
        while (engine.Http().HasPending()) {
            Step();
        }
    }

    Engine& engine = Engine::Instance();
    TemporaryFolder serverFolder;
    server::CompanionServer companion;
    /// What the server client is told of the platform. Empty it to sign the player out.
    PlatformIdentity identity;

private:
    static std::function<std::chrono::system_clock::time_point()> ServerClock(std::function<DateTime()> now) {
        return [now = std::move(now)] {
            const std::chrono::milliseconds sinceEpoch(now().ToUnixMilliseconds());
            return std::chrono::system_clock::time_point(sinceEpoch);
        };
    }
};

} // namespace varnok

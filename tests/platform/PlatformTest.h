#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/Files.h"
#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/services/HttpMessage.h"
#include "engine/view/Inspector.h"
#include "platform/CCorvexManager.h"
#include "sdk/standin/StandInSdk.h"
#include "server/CompanionServer.h"

namespace varnok {

/// The managers under an empty scene, on devices that can be launched again and again, against one real server.
class PlatformTest : public testing::Test, public Lifetime {
protected:
    PlatformTest();
    ~PlatformTest() override;

    /// Closes the running game, if any, and starts it on that device as far as the title's first frame.
    void Launch(const std::string& device = "first");
    /// What the title does before it offers its start button.
    void RunTitle();
    /// Launches, and signs in by the sign-in view.
    void StartAsGuest(const std::string& device = "first");
    /// Logs the stored player in to the game server, and loads the charts.
    void LogIn();
    /// Loads his tables as well.
    void LoadPlayer();
    void Restart();

    /// Steps, letting every request end within its frame.
    void Step(int steps = 1);
    /// Long enough for any chain of calls and answers.
    void Settle() { Step(20); }
    void Tap(std::string_view path);
    void Back();
    /// Fills in the account view and sends it.
    void EnterAccount(std::string_view name, std::string_view passphrase = "open sesame");
    /// Links the stored player to that account.
    void Link(ProviderType provider, std::string_view name);

    /// Keeps every request whose address holds `part` from the server; the empty text means all.
    void CutOff(std::string part = {}, HttpFailure failure = HttpFailure::NoConnection);
    void Reconnect();

    static StandInSdk& Sdk() { return *CCorvexManager::PluginInstance()->FindChild<StandInSdk>(); }
    static int64_t PlayerId() { return CCorvexManager::PlayerInfo().value().playerId; }
    std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }
    std::vector<std::string> TakeEvents() { return std::exchange(events, {}); }

    TemporaryFolder root;
    std::optional<server::CompanionServer> companion;
    bool isBuiltInServer = false;
    std::shared_ptr<VirtualClock> clock = std::make_shared<VirtualClock>(DateTime(2026, 3, 4, 12));
    std::optional<Engine> engine;
    std::optional<Inspector> screen;

    int titlesBuilt = 0;
    int startButtonsShown = 0;
    /// What the scene was asked: "back" and "pause".
    std::vector<std::string> sceneEvents;
    bool isInBattle = false;

private:
    class EmptyScene;

    void BuildTitle();
    void Finish(Routine routine);

    std::vector<std::string> calls;
    /// Analytics: each name, followed by the value of the analytics service's own parameter if it has one.
    std::vector<std::string> events;
};

} // namespace varnok

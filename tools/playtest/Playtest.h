#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/Game.h"
#include "base/Files.h"
#include "engine/Clock.h"
#include "engine/services/HttpClient.h"
#include "engine/view/Inspector.h"

namespace varnok {

/// The game did not do what was asked of it, or reported an error while doing it.
class PlaytestFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct PlaytestOptions {
    /// A new temporary folder when it is empty.
    std::filesystem::path dataFolder;
    /// Without one, as in the game itself: the stored choice, or the system's language.
    std::optional<LanguageState> language;
    int width = 1280;
    int height = 720;
    uint64_t seed = 1;
    /// The device's time when it is none.
    DateTime now;
    std::optional<std::string> serverUrl;
};

/// The real game without a window, on virtual time, played by taps. One at a time.
/// Every call throws when it cannot be done, or when the game reports an error meanwhile.
class Playtest {
public:
    static constexpr double kPatienceSeconds = 30;

    explicit Playtest(PlaytestOptions options = {});
    ~Playtest();

    /// From the title to a lobby with no popup open.
    void Enter();

    void Tap(std::string_view path);
    /// Waits until a tap would reach it.
    void TapWhenReady(std::string_view path, double seconds = kPatienceSeconds);
    void Type(std::string_view text);
    void Back();

    /// The game makes no steps while it is in the background, but time passes.
    void Pause();
    void Resume();

    void Step();
    void Wait(double seconds);
    /// Waits until the node shows, and neither a fade nor a request holds the player back.
    void Until(std::string_view path, double seconds = kPatienceSeconds);
    /// `what` completes "waiting for" in the failure's message.
    void WaitFor(std::string_view what, const std::function<bool()>& condition, double seconds = kPatienceSeconds);

    void Expect(std::string_view path, std::string_view text);
    void Shot(const std::filesystem::path& file);

    /// The commands sent since the last call, each with its table or chart if it names one: "DB_UPDATE CoinData".
    std::vector<std::string> TakeRequests() { return std::exchange(requests, {}); }

    /// Closes the window as a player would, and starts the game again on the same folder that much later.
    void Relaunch(double secondsAway = 0);

    /// From the lobby: gives the player 600 items and every system in use, saves him, and enters again.
    void BecomeVeteran();

    /// "in the scene LobbyScene under SettingPopup"
    std::string DescribeScreen();

    Inspector& Screen() { return *inspector; }
    Game& GetGame() { return *game; }
    VirtualClock& GetClock() { return *clock; }

    // These hold across a relaunch.
    std::function<HttpInterception(const HttpRequest&)> interceptor;
    Action afterStep;
    Action beforeClose;

private:
    void Launch();
    void Close();
    /// Lets the game react to an input.
    void Settle();

    PlaytestOptions options;
    std::optional<TemporaryFolder> temporaryFolder;
    std::shared_ptr<VirtualClock> clock;
    std::vector<std::string> requests;
    std::unique_ptr<Game> game;
    std::unique_ptr<Inspector> inspector;
    bool paused = false;
};

} // namespace varnok

#include "tools/playtest/bench/Bench.h"

#include <fstream>
#include <numeric>
#include <ostream>

#include <unistd.h>

#include "base/Log.h"
#include "core/popups/CPopupManager.h"
#include "core/scenes/CSceneManager.h"
#include "data/CDataManager.h"
#include "state/UserData.h"
#include "tools/playtest/bench/StageRun.h"
#include "tools/playtest/bench/TitleTime.h"

namespace varnok {
namespace {

constexpr int kRuns = 5;

/// The taps that lead from the lobby to each popup that is timed.
const std::vector<std::vector<std::string_view>> kPopupRoutes = {
    {"battleButton"},
    {"battleButton", "normalStageButton"},
    {"forceButton"},
    {"buffButton"},
    {"mindButton"},
    {"forceTab"},
    {"buffTab"},
    {"menuButton", "coinBagButton"},
    {"menuButton", "missionButton"},
    {"menuButton", "cutSceneButton"},
    {"menuButton", "settingButton"},
};

/// Measures one veteran's game, which stays open from the first figure to the last.
class Bench {
public:
    Bench(const PlaytestOptions& options, TimeKind kind) : game(options), kind(kind) {
        game.Enter();
        game.BecomeVeteran();
    }

    /// On virtual time the fades and the waits between frames cost nothing.
    double TimeLogin() {
        constexpr std::string_view kStartButton = "HomeScene/gameStartButton";
        game.Relaunch();
        const Vec2 button = Aim(kStartButton);
        const Stopwatch watch(kind);
        game.Screen().TapAt(button);
        game.WaitFor("the lobby", [] { return CSceneManager::eNowScene() == eScene::LobbyScene; });
        game.Screen().DrawFrame();
        const double taken = watch.Milliseconds();
        game.Enter();
        return taken;
    }

    double TimeSlowestPopup() {
        double slowest = 0;
        for (const auto& route : kPopupRoutes) {
            TimePopup(route); // A first opening also compiles the template.
            const double taken = MedianOf(kRuns, [&] { return TimePopup(route); });
            LogInfo(fmt::format("{:.1f} ms after {}", taken, fmt::join(route, ", ")));
            slowest = std::max(slowest, taken);
        }
        return slowest;
    }

    double TimeSave() {
        UserData& user = CDataManager::userData();
        ++user.playerData.exp;
        const Stopwatch watch(kind);
        if (!user.SetPlayerData(true)) {
            throw PlaytestFailure("a save failed");
        }
        return watch.Milliseconds();
    }

    /// The milliseconds of each frame of the run's next fight.
    std::vector<double> TimeFight(StageRun& run, bool draws) {
        run.AwaitFight();
        std::vector<double> times;
        while (run.IsFighting()) {
            const Stopwatch watch(kind);
            game.Step();
            if (draws) {
                game.Screen().DrawFrame();
            }
            times.push_back(watch.Milliseconds());
        }
        return times;
    }

    Playtest game;

private:
    /// Waits until it can be tapped and shows the screen, so that neither is timed with the tap.
    Vec2 Aim(std::string_view path) {
        game.WaitFor(path, [&] { return !game.Screen().WhyNotTappable(path); });
        game.Screen().DrawFrame();
        return game.Screen().BoundsOf(path).Centre();
    }

    double TimePopup(std::span<const std::string_view> route) {
        constexpr double kOpeningSeconds = 0.5;
        for (const std::string_view path : route.first(route.size() - 1)) {
            if (game.Screen().WhyNotTappable(route.back())) { // The side menu stays open.
                game.TapWhenReady(path);
                game.Wait(kOpeningSeconds);
            }
        }
        const Vec2 button = Aim(route.back());
        const CPopupBase* before = CPopupManager::Instance().GetPopup();
        const Stopwatch watch(kind);
        game.Screen().TapAt(button);
        game.Step();
        game.Screen().DrawFrame();
        const double taken = watch.Milliseconds();
        if (CPopupManager::Instance().GetPopup() == before) {
            throw PlaytestFailure(fmt::format("{} opened no popup", route.back()));
        }
        game.Wait(kOpeningSeconds);
        game.Screen().DrawFrame();
        game.Enter();
        return taken;
    }

    TimeKind kind;
};

double ResidentMegabytes() {
    constexpr double kBytesPerMegabyte = 1024 * 1024;
    double allPages = 0;
    double residentPages = 0;
    std::ifstream("/proc/self/statm") >> allPages >> residentPages;
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / kBytesPerMegabyte;
}

void Print(std::ostream& output, std::string_view name, double value, std::string_view unit) {
    output << fmt::format("{} {:.2f} {}", name, value, unit) << std::endl;
}

void PrintBattleTimes(Bench& bench, std::ostream& output) {
    constexpr int kBossStageWithJumpRuns = 30;
    constexpr double kMicrosecondsPerMillisecond = 1000;
    const auto slowFrame = [&](StageRun& run) {
        const double taken = Percentile(bench.TimeFight(run, true), 0.99);
        LogInfo(fmt::format("{:.1f} ms for a fight's slow frames", taken));
        return taken;
    };
    const auto meanStep = [&](StageRun& run) {
        const std::vector<double> times = bench.TimeFight(run, false);
        return std::reduce(times.begin(), times.end()) / static_cast<double>(times.size());
    };
    StageRun run(bench.game, kBossStageWithJumpRuns, eRepeatStageState::RepeatCurrent);
    Print(output, "frame_p99_ms", MedianOf(kRuns, [&] { return slowFrame(run); }), "ms");
    Print(output, "step_us", MedianOf(kRuns, [&] { return meanStep(run); }) * kMicrosecondsPerMillisecond, "us");
    run.Leave();
}

/// Up the road, so that the maps and the foes keep changing.
void PrintMemory(Bench& bench, std::ostream& output) {
    constexpr int kFirstStage = 2; // After the very first, the guide calls the player back.
    constexpr int kEarlyStages = 20;
    constexpr int kStages = 200;
    constexpr int kReadings = 9; // Each stage shows other pictures, so a single reading swings by some megabytes.
    StageRun run(bench.game, kFirstStage, eRepeatStageState::NextStage);
    int fought = 0;
    const auto memoryAfter = [&](int stages) {
        std::vector<double> readings;
        for (; fought < stages; ++fought) {
            run.WinFight();
            readings.push_back(ResidentMegabytes());
            LogInfo(fmt::format("{:.1f} MB after {} stages", readings.back(), fought + 1));
        }
        return Percentile({readings.end() - kReadings, readings.end()}, 0.5);
    };
    const double early = memoryAfter(kEarlyStages);
    const double late = memoryAfter(kStages);
    Print(output, "rss_mb", late, "MB");
    Print(output, "rss_growth_mb", late - early, "MB");
}

} // namespace

void RunBench(const PlaytestOptions& options, const BenchOptions& benchOptions, std::ostream& output) {
    constexpr int kSaves = 201;
    const TimeKind kind = benchOptions.time;
    const auto wants = [&](std::string_view topic) { return benchOptions.only.empty() || benchOptions.only == topic; };
    if (wants("title")) {
        const TemporaryFolder folder;
        Print(output, "title_ms", MedianOf(kRuns, [&] { return TimeTitle(folder.Path(), kind); }), "ms");
    }
    Bench bench(options, kind);
    if (wants("popup")) {
        Print(output, "popup_ms", bench.TimeSlowestPopup(), "ms");
    }
    if (wants("battle")) {
        PrintBattleTimes(bench, output);
    }
    if (wants("save")) {
        Print(output, "save_ms", MedianOf(kSaves, [&] { return bench.TimeSave(); }), "ms");
    }
    if (wants("memory")) {
        PrintMemory(bench, output);
    }
    if (wants("login")) { // Last, since starting the game anew in one process leaves memory behind.
        Print(output, "login_ms", MedianOf(kRuns, [&] { return bench.TimeLogin(); }), "ms");
    }
}

} // namespace varnok

#include "tools/playtest/bench/Bench.h"

#include <fstream>
#include <iostream>
#include <numeric>
#include <ostream>
#include <sstream>

#include <malloc.h>
#include <unistd.h>

#include "base/Log.h"
#include "core/popups/CPopupManager.h"
#include "core/scenes/CSceneManager.h"
#include "data/CDataManager.h"
#include "data/rows/GachaTables.h"
#include "engine/Engine.h"
#include "engine/services/Preferences.h"
#include "rules/preferences/PreferenceKeys.h"
#include "rules/unlock/ContentsUnlockKey.h"
#include "state/UserData.h"
#include "tools/playtest/bench/ChatBench.h"
#include "tools/playtest/bench/Floors.h"
#include "tools/playtest/bench/RaidRun.h"
#include "tools/playtest/bench/StageRun.h"
#include "tools/playtest/bench/TitleTime.h"
#include "tools/playtest/bot/Bot.h"
#include "widgets/draws/ItemGachaOpenPopup.h"

namespace varnok {
namespace {

constexpr int kRuns = 5;
constexpr double kHoursPerDay = 24;
constexpr double kSecondsPerDay = kHoursPerDay * 60 * 60;

/// The taps that lead from the lobby to each popup that is timed; the heavy screens below are timed as well.
const std::vector<std::vector<std::string_view>> kPopupRoutes = {
    {"battleButton"},
    {"battleButton", "normalStageButton"},
    {"forceButton"},
    {"buffButton"},
    {"mindButton"},
    {"forceTab"},
    {"buffTab"},
    {"costumeTab"},
    {"costumeTab", "CostumePopup/setButton"},
    {"petTab"},
    {"menuButton", "coinBagButton"},
    {"menuButton", "missionButton"},
    {"menuButton", "bookButton"},
    {"varnokMissionIcon"},
    {"menuButton", "cutSceneButton"},
    {"menuButton", "settingButton"},
    {"profileButton"},
};

/// The heavy screens, each a figure of its own beside the slowest of all popups.
struct HeavyScreen {
    std::string_view figure;
    std::vector<std::string_view> route;
    /// The veteran is not as far in the guide as the step that opens some screens: he is taken just past it while
    /// the screen is timed, so that its button opens it instead of saying when it will, and back after.
    std::string_view gate{};
};

const std::vector<HeavyScreen> kHeavyScreens = {
    {"collection_ms", {"collectionTab"}, ContentsUnlockText::Unlock_Lobby_Collection},
    {"item_book_ms", {"menuButton", "bookButton"}},
    {"shop_ms", {"shopTab"}},
};

/// A route's time, and its taps.
struct RouteTime {
    std::string route;
    double milliseconds = 0;
};

std::string Joined(std::span<const std::string_view> route) {
    return fmt::format("{}", fmt::join(route, ", "));
}

double ResidentMegabytes() {
    constexpr double kBytesPerMegabyte = 1024 * 1024;
    double allPages = 0;
    double residentPages = 0;
    std::ifstream("/proc/self/statm") >> allPages >> residentPages;
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / kBytesPerMegabyte;
}

/// What the game's allocations hold: unlike the resident memory, it leaves out what the allocator keeps after a free.
double HeapMegabytes() {
    constexpr double kBytesPerMegabyte = 1024 * 1024;
    return static_cast<double>(mallinfo2().uordblks) / kBytesPerMegabyte;
}

/// The bag's first frame, and the slowest of those that follow it.
struct BagTimes {
    double opening = 0;
    double slowestFrameAfter = 0;
};

/// The frames of one fight, and now and then the same scene painted again with nothing moving.
struct FightTimes {
    std::vector<double> frames;
    std::vector<double> stillFrames;
};

/// Measures one veteran's game, which stays open from the first figure to the last.
class Bench {
public:
    Bench(const PlaytestOptions& options, TimeKind kind) : game(options), kind(kind) {
        constexpr int kRestSeconds = 5;
        game.Enter();
        game.BecomeVeteran();
        for (int second = 0; second < kRestSeconds; ++second) {
            game.Wait(1);
            game.Screen().DrawFrame();
        }
        lobbyMegabytes = ResidentMegabytes();
    }

    /// What the game holds in the lobby, before its first fight.
    double LobbyMegabytes() const { return lobbyMegabytes; }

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

    std::vector<RouteTime> TimePopupRoutes() {
        std::vector<RouteTime> times;
        for (const auto& route : kPopupRoutes) {
            times.push_back({Joined(route), TimeRoute(route)});
        }
        return times;
    }

    double TimeHeavyScreen(const HeavyScreen& screen) {
        if (screen.gate.empty()) {
            return TimeRoute(screen.route);
        }
        GuideMissionData& guide = CDataManager::userData().guideMissionData;
        const GuideMissionData kept = guide;
        guide.guideMissionNumber = std::max(guide.guideMissionNumber, CDataManager::GetConst(screen.gate) + 1);
        const double taken = TimeRoute(screen.route);
        guide = kept;
        return taken;
    }

    /// The bag with this many items, of which the veteran's loadouts are some, opened as the other popups are; and
    /// the frames after, in which its lower rows of cells are made.
    BagTimes TimeBag(int itemCount) {
        ItemList& items = CDataManager::userData().liItemDatas;
        const ItemList all = items;
        ItemList kept;
        for (const ItemPtr& item : all) {
            if (item->IsEquipped() && std::ssize(kept) < itemCount) {
                kept.push_back(item);
            }
        }
        for (const ItemPtr& item : all) {
            if (!item->IsEquipped() && std::ssize(kept) < itemCount) {
                kept.push_back(item);
            }
        }
        items = kept;
        const std::vector<std::string_view> route{"equipmentTab"};
        TimePopup(route);
        const BagTimes taken{.opening = MedianOf(kRuns, [&] { return TimePopup(route); }),
                             .slowestFrameAfter = MedianOf(kRuns, [&] { return TimeFramesAfterOpening(route); })};
        items = all;
        return taken;
    }

    /// The slowest of the frames after the first of a popup that opens with a tap, drawn one by one.
    double TimeFramesAfterOpening(std::span<const std::string_view> route) {
        constexpr int kFrames = 30;
        game.Screen().TapAt(Aim(route.back()));
        game.Step();
        game.Screen().DrawFrame();
        double slowest = 0;
        for (int frame = 0; frame < kFrames; ++frame) {
            const Stopwatch watch(kind);
            game.Step();
            game.Screen().DrawFrame();
            slowest = std::max(slowest, watch.Milliseconds());
        }
        game.Enter();
        return slowest;
    }

    /// The slowest frame of a draw's result that places a hundred cells, one a frame, as skipping the opening does.
    /// Every box is opened in the lobby, so it is timed there: over a fight the figure would be the fight's.
    double TimeRevealWorstFrame() {
        constexpr int kCells = 100;
        constexpr int kTrailingFrames = 30;
        if (CSceneManager::eNowScene() != eScene::LobbyScene) {
            throw PlaytestFailure("the reveal is timed in the lobby");
        }
        const ItemList& owned = CDataManager::userData().liItemDatas;
        ItemList items;
        for (int i = 0; i < kCells; ++i) {
            items.push_back(MakeItem(*owned[static_cast<size_t>(i) % owned.size()]));
        }
        Prefs().SetInt(PreferenceKey::kGachaDirectionState, 1);
        ItemGachaOpenPopup& popup = OpenPopup<ItemGachaOpenPopup>();
        popup.SetItemGachaOpenPopup(
            "CommonBox", CDataManager::dicGachaBoxTable.At("CommonBoxWeapon_10"), items, [](Button) {}, [](Button) {},
            true);
        game.Step();
        game.Screen().DrawFrame();
        double worst = 0;
        int worstFrame = 0;
        popup.OnClickOpenBox();
        for (int frame = 0; frame < kCells + kTrailingFrames; ++frame) {
            const Stopwatch watch(kind);
            game.Step();
            game.Screen().DrawFrame();
            if (const double taken = watch.Milliseconds(); taken > worst) {
                worst = taken;
                worstFrame = frame;
            }
        }
        LogInfo(fmt::format("the reveal's slowest frame is its frame {}", worstFrame));
        popup.CloseThis();
        game.Step();
        Prefs().SetInt(PreferenceKey::kGachaDirectionState, 0);
        return worst;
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

    /// The milliseconds of each frame of the run's next fight, or of each step when it does not draw.
    template <class Run>
    FightTimes TimeFight(Run& run, bool draws) {
        constexpr int kFramesPerStillFrame = 10;
        run.AwaitFight();
        FightTimes times;
        while (run.IsFighting()) {
            const Stopwatch watch(kind);
            game.Step();
            if (draws) {
                game.Screen().DrawFrame();
            }
            times.frames.push_back(watch.Milliseconds());
            if (draws && times.frames.size() % kFramesPerStillFrame == 0) {
                times.stillFrames.push_back(TimeStillFrame());
            }
        }
        return times;
    }

    /// The screen painted again whole, once it is up to date, with nothing moving.
    double TimeStillFrame() {
        game.Screen().DrawFrame();
        const Stopwatch watch(kind);
        game.Screen().DrawStillFrame();
        return watch.Milliseconds();
    }

    Playtest game;

private:
    /// Waits until it can be tapped and shows the screen, so that neither is timed with the tap.
    Vec2 Aim(std::string_view path) {
        game.WaitFor(path, [&] { return !game.Screen().WhyNotTappable(path); });
        game.Screen().DrawFrame();
        return game.Screen().BoundsOf(path).Centre();
    }

    double TimeRoute(std::span<const std::string_view> route) {
        TimePopup(route); // A first opening also compiles the template.
        const double taken = MedianOf(kRuns, [&] { return TimePopup(route); });
        LogInfo(fmt::format("{:.1f} ms after {}", taken, Joined(route)));
        return taken;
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
            throw PlaytestFailure(fmt::format("{} opened no popup, {}", route.back(), game.DescribeScreen()));
        }
        game.Wait(kOpeningSeconds);
        game.Screen().DrawFrame();
        game.Enter();
        return taken;
    }

    TimeKind kind;
    double lobbyMegabytes = 0;
};

struct Figure {
    std::string_view name;
    double value = 0;
    std::string_view unit;
};

/// A line "name value unit  floor_name value unit  ratio r", where the floor was measured in this run, and the
/// parts of the floor after it.
void Print(std::ostream& output, const Figure& figure, const Figure& floor, std::string_view parts = {}) {
    output << fmt::format("{} {:.2f} {}  {} {:.2f} {}  ratio {:.3g}", figure.name, figure.value, figure.unit,
                          floor.name, floor.value, floor.unit, figure.value / floor.value)
           << (parts.empty() ? "" : fmt::format("  ({})", parts)) << std::endl;
}

/// The slow frames of a run's fights, drawn, and its mean step without drawing, with the still frames beside them.
struct FightFigures {
    double frameP99 = 0;
    double stillFrameP99 = 0;
    double step = 0;
    double stillFrame = 0;
};

template <class Run>
FightFigures MeasureFights(Bench& bench, Run& run) {
    constexpr double kSlow = 0.99;
    std::vector<FightTimes> fights;
    for (int fight = 0; fight < kRuns; ++fight) {
        fights.push_back(bench.TimeFight(run, true));
        LogInfo(fmt::format("{:.1f} ms for a fight's slow frames, {:.1f} ms for its slow still ones",
                            Percentile(fights.back().frames, kSlow), Percentile(fights.back().stillFrames, kSlow)));
    }
    const auto medianOfFights = [&](std::vector<double> FightTimes::*times, double share) {
        std::vector<double> values;
        for (const FightTimes& fight : fights) {
            values.push_back(Percentile(fight.*times, share));
        }
        return Percentile(std::move(values), 0.5);
    };
    return {.frameP99 = medianOfFights(&FightTimes::frames, kSlow),
            .stillFrameP99 = medianOfFights(&FightTimes::stillFrames, kSlow),
            .step = MedianOf(kRuns,
                             [&] {
                                 const std::vector<double> times = bench.TimeFight(run, false).frames;
                                 return std::reduce(times.begin(), times.end()) / static_cast<double>(times.size());
                             }),
            .stillFrame = medianOfFights(&FightTimes::stillFrames, 0.5)};
}

/// A stage's fights, and then the raid's beside them.
void PrintBattleTimes(Bench& bench, std::ostream& output) {
    constexpr int kBossStageWithJumpRuns = 30;
    constexpr double kMicrosecondsPerMillisecond = 1000;
    StageRun run(bench.game, kBossStageWithJumpRuns, eRepeatStageState::RepeatCurrent);
    const FightFigures stage = MeasureFights(bench, run);
    Print(output, {"frame_p99_ms", stage.frameP99, "ms"}, {"still_frame_p99_ms", stage.stillFrameP99, "ms"});
    Print(output, {"step_us", stage.step * kMicrosecondsPerMillisecond, "us"},
          {"still_frame_us", stage.stillFrame * kMicrosecondsPerMillisecond, "us"});
    run.Leave();

    RaidRun raid(bench.game);
    const FightFigures raidFights = MeasureFights(bench, raid);
    Print(output, {"raid_frame_p99_ms", raidFights.frameP99, "ms"}, {"frame_p99_ms", stage.frameP99, "ms"});
    Print(output, {"raid_step_us", raidFights.step * kMicrosecondsPerMillisecond, "us"},
          {"step_us", stage.step * kMicrosecondsPerMillisecond, "us"});
    raid.Leave();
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
    run.Leave(); // The topics after this one begin in the lobby, as this one did.
    const Figure lobby{"lobby_mb", bench.LobbyMegabytes(), "MB"};
    Print(output, {"rss_mb", late, "MB"}, lobby);
    Print(output, {"rss_growth_mb", late - early, "MB"}, lobby);
}

/// A new player's game, played by the bot two hours a day with the game started anew each morning: his first day,
/// and then on to the goal.
struct BotRun {
    /// His lobby at rest, before his first fight.
    double lobbyMegabytes = 0;
    double firstDayMegabytes = 0;
    double lastMegabytes = 0;
    double firstDayHeapMegabytes = 0;
    double lastHeapMegabytes = 0;
    /// From the title to the goal.
    double gameSeconds = 0;
    double benchSeconds = 0;
};

BotRun PlayNewPlayer(const PlaytestOptions& options, const BotGoal& afterFirstDay, TimeKind kind,
                     std::ostream& timeline) {
    constexpr double kRestSeconds = 5;
    PlaytestOptions newPlayer = options;
    newPlayer.dataFolder.clear();
    const Stopwatch watch(kind);
    Playtest game(newPlayer);
    const DateTime start = game.GetClock().UtcNow();
    game.Enter();
    game.Wait(kRestSeconds);
    BotRun run{.lobbyMegabytes = ResidentMegabytes()};
    PlayBot(game, {.hours = kHoursPerDay}, timeline);
    run.firstDayMegabytes = ResidentMegabytes();
    run.firstDayHeapMegabytes = HeapMegabytes();
    PlayBot(game, afterFirstDay, timeline);
    run.lastMegabytes = ResidentMegabytes();
    run.lastHeapMegabytes = HeapMegabytes();
    run.gameSeconds = (game.GetClock().UtcNow() - start).TotalSeconds();
    run.benchSeconds = watch.Milliseconds() / 1000;
    LogInfo(
        fmt::format("{:.1f} MB after the first day and {:.1f} MB at the end, {:.1f} days on; of which the heap "
                    "holds {:.1f} MB and {:.1f} MB",
                    run.firstDayMegabytes, run.lastMegabytes, run.gameSeconds / kSecondsPerDay,
                    run.firstDayHeapMegabytes, run.lastHeapMegabytes));
    return run;
}

/// Days two to seven; its floor is the new player's lobby at rest.
void PrintWeekOfPlay(const PlaytestOptions& options, TimeKind kind, std::ostream& output) {
    constexpr double kDaysAfterTheFirst = 6;
    std::ostringstream timeline;
    const BotRun run = PlayNewPlayer(options, {.hours = kDaysAfterTheFirst * kHoursPerDay}, kind, timeline);
    Print(output, {"rss_week_growth_mb", run.lastMegabytes - run.firstDayMegabytes, "MB"},
          {"lobby_mb", run.lobbyMegabytes, "MB"});
}

/// From a new account to the road's last chapter, which takes weeks of game time: the time the bench took beside the
/// game time that passed, and what the days after the first added to memory. The bot's timeline goes to the standard
/// error as he plays, since the run is long.
void PrintFullRun(const PlaytestOptions& options, TimeKind kind, std::ostream& output) {
    const BotRun run = PlayNewPlayer(options, {.lastChapter = true}, kind, std::cerr);
    Print(output, {"bot_full_run_s", run.benchSeconds, "s"}, {"bot_game_time_s", run.gameSeconds, "s"},
          fmt::format("the last chapter on day {}", static_cast<int>(run.gameSeconds / kSecondsPerDay) + 1));
    Print(output, {"bot_rss_growth_mb", run.lastMegabytes - run.firstDayMegabytes, "MB"},
          {"lobby_mb", run.lobbyMegabytes, "MB"});
}

} // namespace

void RunBench(const PlaytestOptions& options, const BenchOptions& benchOptions, std::ostream& output) {
    constexpr int kSaves = 201;
    const TimeKind kind = benchOptions.time;
    const auto wants = [&](std::string_view topic) { return benchOptions.only.empty() || benchOptions.only == topic; };
    // Making a screen from nothing, whether at the start, after the sign-in or for a popup, is set beside an empty
    // Qt Quick window's start, which is mostly the same kind of work.
    std::optional<Figure> bareWindow;
    const auto bareWindowFloor = [&] {
        if (!bareWindow) {
            bareWindow = {"bare_window_ms", MedianOf(kRuns, [&] { return TimeBareWindow(kind); }), "ms"};
        }
        return *bareWindow;
    };
    if (wants("title")) {
        const TemporaryFolder folder;
        Print(output, {"title_ms", MedianOf(kRuns, [&] { return TimeTitle(folder.Path(), kind); }), "ms"},
              bareWindowFloor());
    }
    if (wants("week")) { // Before the veteran's game, since only one may run at a time.
        PrintWeekOfPlay(options, kind, output);
    }
    if (benchOptions.only == "bot") { // An hour or more, so only when asked for.
        PrintFullRun(options, kind, output);
        return;
    }
    Bench bench(options, kind);
    if (wants("popup")) {
        constexpr int kBagItems = 400;
        std::vector<RouteTime> times = bench.TimePopupRoutes();
        std::vector<Figure> heavy;
        for (const HeavyScreen& screen : kHeavyScreens) {
            heavy.push_back({screen.figure, bench.TimeHeavyScreen(screen), "ms"});
            times.push_back({Joined(screen.route), heavy.back().value});
        }
        const RouteTime& slowest = *std::ranges::max_element(times, {}, &RouteTime::milliseconds);
        Print(output, {"popup_ms", slowest.milliseconds, "ms"}, bareWindowFloor(),
              fmt::format("the slowest after {}", slowest.route));
        const BagTimes bag = bench.TimeBag(kBagItems);
        Print(output, {"bag_ms", bag.opening, "ms"}, bareWindowFloor(),
              fmt::format("the slowest frame after it {:.1f} ms", bag.slowestFrameAfter));
        for (const Figure& figure : heavy) {
            Print(output, figure, bareWindowFloor());
        }
        Print(output, {"chat_ms", TimeChatWithHundredLines(bench.game, kind, kRuns), "ms"}, bareWindowFloor());
    }
    if (wants("battle")) {
        PrintBattleTimes(bench, output);
    }
    if (wants("save")) {
        const double save = MedianOf(kSaves, [&] { return bench.TimeSave(); });
        const TemporaryFolder folder;
        const double commit = TimeBareCommit(folder.Path(), kind, kSaves);
        const double roundTrip = TimeLoopbackRoundTrip(kind, kSaves);
        Print(output, {"save_ms", save, "ms"}, {"commit_and_round_trip_ms", commit + roundTrip, "ms"},
              fmt::format("commit {:.3f} ms, round trip {:.3f} ms", commit, roundTrip));
    }
    if (wants("memory")) {
        PrintMemory(bench, output);
    }
    if (wants("reveal")) {
        constexpr double kFrameBudgetMs = 1000.0 / 60;
        Print(output, {"reveal_worst_frame_ms", bench.TimeRevealWorstFrame(), "ms"},
              {"frame_budget_ms", kFrameBudgetMs, "ms"});
    }
    if (wants("login")) { // Last, since starting the game anew in one process leaves memory behind.
        Print(output, {"login_ms", MedianOf(kRuns, [&] { return bench.TimeLogin(); }), "ms"}, bareWindowFloor());
    }
}

} // namespace varnok

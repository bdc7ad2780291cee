/*
 * Runs the real game in process and turns what goes wrong in it into PlaytestFailure. An input
 * goes to the inspector and is followed by Settle, while the waiting methods loop over Step, which
 * lets pending replies arrive, runs one frame and throws what the game reported. Launch and Close
 * bound the life of one Game and its Inspector. The options, the clock, the request log and the
 * hooks belong to the Playtest and outlive them, so Relaunch can carry on with the same folder and
 * a later time.
 */
#include "tools/playtest/Playtest.h"

#include <cmath>

#include <fmt/format.h>

#include "base/JsonValueExtention.h"
#include "base/Log.h"
#include "base/Paths.h"
#include "base/Text.h"
#include "chat/CChatManager.h"
#include "core/popups/CPopupManager.h"
#include "core/scenes/CSceneManager.h"
#include "engine/Time.h"
#include "protocol/SaveTerms.h"
#include "protocol/TableNames.h"
#include "rules/stages/StageKinds.h"
#include "tools/playtest/Veteran.h"

namespace varnok {
namespace {

/// The longest that a step waits for the chat server, which runs on real time.
constexpr std::chrono::milliseconds kChatPatience{2000};

// Errors of the same frame share one message, such as "the game reported: first; second".
void ThrowReportedErrors() {
    if (const std::vector<std::string> errors = TakeReportedErrors(); !errors.empty()) {
        throw PlaytestFailure(fmt::format("the game reported: {}", fmt::join(errors, "; ")));
    }
}

// Names after the command are added only if the data field parses as a JSON object; otherwise the
// command stands alone. Data of {"table": "CoinData"} under DB_UPDATE gives "DB_UPDATE CoinData".
std::string DescribeCommand(const HttpRequest& request) {
    std::string command = request.Field("request");
    if (const std::optional<Json> data = Json::TryParse(request.Field("data")); data && data->IsObject()) {
        // A batch is told by its tables, in their order.
        if (const Json* tables = data->Find(kBatchTablesField); tables && tables->IsArray()) {
            for (const Json& table : tables->Elements()) {
                command += " " + SafeGetString(table, "table", "");
            }
            return command;
        }
        // A table is preferred to a file when both are named, and an empty name counts as none.
        for (const char* subject : {"table", "file"}) {
            if (const std::string name = SafeGetString(*data, subject, ""); !name.empty()) {
                return command + " " + name;
            }
        }
    }
    return command;
}

} // namespace

// The clock's initialiser must read the member, because the parameter has been moved from by then.
// That relies on options being declared before clock in the class.
Playtest::Playtest(PlaytestOptions playtestOptions)
    : options(std::move(playtestOptions)),
      clock(std::make_shared<VirtualClock>(options.now.IsNone() ? DateTime::UtcNow() : options.now)) {
    // The path is written back into the options, so that a relaunch opens the same folder.
    if (options.dataFolder.empty()) {
        options.dataFolder = temporaryFolder.emplace().Path();
    }
    Launch();
}

// Closing here lets beforeClose and the quitting frame run while the members they may use still
// exist.
Playtest::~Playtest() {
    Close();
}

void Playtest::Tap(std::string_view path) {
    inspector->Tap(path);
    Settle();
}

void Playtest::TapWhenReady(std::string_view path, double seconds) {
    // The timeout names only what was awaited, so the reason is asked for again and appended. An
    // error reported during a step lands in this catch too; the node may be tappable by then,
    // which leaves the reason empty.
    try {
        WaitFor(
            path, [&] { return !inspector->WhyNotTappable(path); }, seconds);
    } catch (const PlaytestFailure& failure) {
        throw PlaytestFailure(fmt::format("{}; {}", failure.what(), inspector->WhyNotTappable(path).value_or("")));
    }
    Tap(path);
}

void Playtest::Type(std::string_view text) {
    inspector->Type(text);
    Settle();
}

void Playtest::Back() {
    inspector->PressBack();
    Settle();
}

void Playtest::Pause() {
    paused = true;
    game->GetEngine().focusChanged(false);
    game->GetEngine().pauseChanged(true);
    ThrowReportedErrors();
}

// The flag is cleared first, or the steps in Settle would move only the clock and the game would
// not react.
void Playtest::Resume() {
    paused = false;
    game->GetEngine().pauseChanged(false);
    game->GetEngine().focusChanged(true);
    Settle();
}

void Playtest::Step() {
    // In the background neither the game nor afterStep runs, so a Wait only moves the clock.
    if (paused) {
        clock->OnStep();
        return;
    }
    Engine& engine = game->GetEngine();
    engine.Http().WaitForPending(); // On virtual time every reply takes one frame, however busy the machine is.
    if (CChatManager* chat = CChatManager::Instance(); chat && chat->Client()) {
        chat->Client()->WaitForPending(kChatPatience);
    }
    engine.Step();
    ThrowReportedErrors();
    if (afterStep) {
        afterStep();
    }
}

// Time becomes whole steps, rounded to the nearest, so less than half a step waits for nothing.
void Playtest::Wait(double seconds) {
    for (int64_t steps = std::llround(seconds * kStepsPerSecond); steps > 0; --steps) {
        Step();
    }
}

void Playtest::Until(std::string_view path, double seconds) {
    const auto shows = [&] {
        return !game->GetEngine().IsInputLocked() && inspector->IsVisible(path) && !inspector->IsVisible("SceneFade");
    };
    WaitFor(path, shows, seconds);
}

// The condition is asked before the first step and once more after the last: a budget of 3 steps
// asks up to 4 times, and one of 0 asks once. A condition that taps, like the one in Enter, runs
// steps that this budget does not count.
void Playtest::WaitFor(std::string_view what, const std::function<bool()>& condition, double seconds) {
    for (int64_t steps = std::llround(seconds * kStepsPerSecond); !condition(); --steps) {
        if (steps <= 0) {
            throw PlaytestFailure(
                fmt::format("gave up waiting for {} after {} s, {}", what, seconds, DescribeScreen()));
        }
        Step();
    }
}

void Playtest::Expect(std::string_view path, std::string_view text) {
    if (const std::string shown = inspector->TextOf(path); !Contains(shown, text)) {
        throw PlaytestFailure(fmt::format("{} shows \"{}\", not \"{}\"", path, shown, text));
    }
}

void Playtest::Shot(const std::filesystem::path& file) {
    inspector->Screenshot(file);
    ThrowReportedErrors();
}

void Playtest::Relaunch(double secondsAway) {
    Close();
    // Errors from the quitting frame are thrown before another game starts.
    ThrowReportedErrors();
    clock->Skip(secondsAway);
    // An override would hide a language chosen during the last run.
    options.language.reset();
    ++options.seed;
    Launch();
}

void Playtest::BecomeVeteran() {
    UserData& user = CDataManager::userData();
    MakeVeteran(user, clock->UtcNow());
    // This has to follow MakeVeteran, which sets the field to 40.
    user.playerData.gainRewardGemLevel = user.playerData.level; // Or he would enter through a popup for each level.
    // He has been into every kind of stage, and was told the story of each that has one.
    for (const StageKind& kind : StageKinds()) {
        if (kind.entrance && !kind.entrance->cutScene.empty()) {
            user.dicCutSceneDatas.At(std::string(kind.entrance->cutScene)).isCheck = true;
        }
    }
    // MakeVeteran changes only memory, so every table is marked here, before the relaunch loads
    // the account again.
    for (const std::string_view table : kUserDataTableNames) {
        user.SetDataInfo(table, true);
    }
    Relaunch();
    Enter();
}

void Playtest::Launch() {
    Paths::SetUserRoot(options.dataFolder);
    game = std::make_unique<Game>(GameOptions{
        .engine = {.display = {.width = options.width, .height = options.height}, .clock = clock},
        .serverUrl = options.serverUrl,
        .seed = options.seed,
        .language = options.language,
    });
    game->GetEngine().Http().observer = [this](const HttpRequest& request) {
        if (!request.Field("request").empty()) {
            requests.push_back(DescribeCommand(request));
        }
    };
    // The member is looked up at each request, so an interceptor set after the launch still takes
    // effect.
    game->GetEngine().Http().interceptor = [this](const HttpRequest& request) {
        return interceptor ? interceptor(request) : HttpInterception{};
    };
    inspector = std::make_unique<Inspector>(game->GetEngine().GetDisplay());
    paused = false;
    Settle();
}

void Playtest::Close() {
    if (game) {
        if (beforeClose) {
            beforeClose();
        }
        // The engine is stepped directly because Step would only move the clock if the game were
        // paused. The inspector goes before the game, whose display it was built on.
        game->GetEngine().Quit();
        game->GetEngine().Step();
    }
    inspector.reset();
    game.reset();
}

void Playtest::Settle() {
    constexpr int kSteps = 2; // One to act on the input, and one for what that opened.
    for (int step = 0; step < kSteps; ++step) {
        Step();
    }
}

std::string Playtest::DescribeScreen() {
    const CPopupManager* popups = CPopupManager::FindInstance();
    std::string place = "in the scene " + ToName(CSceneManager::eNowScene());
    if (popups && popups->isOpenPopup()) {
        place += " under " + popups->GetPopup()->Name();
    }
    if (inspector->IsVisible("ServerEventPopup")) {
        place += " with the notice \"" + inspector->TextOf("ServerEventPopup") + "\"";
    }
    return place;
}

} // namespace varnok

/*
 * Plays a script by wrapping each line in a Call, a cursor over its words, and finding the first
 * word in a table of function pointers. The verb found takes its arguments from the Call, acts on
 * the Playtest and prints to the output. Cheats sit in a second table behind a verb of their own,
 * with the real ones compiled in only under VARNOK_DEVTOOLS. Anything that fails throws, and the
 * loop over the lines adds the line's number and text. The help is built from the same tables, so
 * a new entry appears there by itself.
 */
#include "tools/playtest/Script.h"

#include <charconv>
#include <istream>
#include <ostream>

#include <fmt/format.h>

#include "base/Text.h"
#include "tools/playtest/Playtest.h"

#ifdef VARNOK_DEVTOOLS
#include "core/scenes/CSceneManager.h"
#include "data/CDataManager.h"
#include "devtools/CheatUtil.h"
#include "devtools/ItemMaker.h"
#include "state/UserData.h"
#endif

namespace varnok {
namespace {

/// One line of a script, after its verb.
class Call {
public:
    // The remainder is kept trimmed, here and after each word, so HasMore need only test for
    // emptiness and Word never starts at a blank.
    Call(Playtest& game, std::ostream& output, std::string_view arguments)
        : game(game), output(output), rest(Trim(arguments)) {}

    bool HasMore() const { return !rest.empty(); }

    // Takes everything up to a space or tab: "PageView/okButton 5" yields "PageView/okButton" and
    // leaves "5". The last word has no blank after it, and substr then takes all that remains.
    std::string Word() {
        if (!HasMore()) {
            throw PlaytestFailure("an argument is missing");
        }
        const std::string word = rest.substr(0, rest.find_first_of(" \t"));
        rest = Trim(rest.substr(word.size()));
        return word;
    }

    double Seconds() {
        const std::string word = Word();
        double seconds = 0;
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), seconds);
        // The whole word has to be consumed, so "3s" is refused. from_chars also reads "inf" and
        // "nan", which could not be turned into a number of steps.
        if (error != std::errc{} || end != word.data() + word.size() || !std::isfinite(seconds) || seconds < 0) {
            throw PlaytestFailure(fmt::format("\"{}\" is not a number of seconds", word));
        }
        return seconds;
    }

    // Hands over the remaining text with its inner spaces, and empties the cursor so that RunLine
    // finds nothing left over. The result may be empty.
    std::string Rest() { return std::exchange(rest, {}); }

    // Reads a signed number, so "-5" passes, while "1.5" and values beyond 64 bits are refused.
    int64_t Count() {
        const std::string word = Word();
        int64_t count = 0;
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), count);
        if (error != std::errc{} || end != word.data() + word.size()) {
            throw PlaytestFailure(fmt::format("\"{}\" is not a whole number", word));
        }
        return count;
    }

    // Both are borrowed from RunScript's caller; a Call lives for one line.
    Playtest& game;
    std::ostream& output;

private:
    std::string rest;
};

void Until(Call& call) {
    const std::string path = call.Word();
    call.game.Until(path, call.HasMore() ? call.Seconds() : Playtest::kPatienceSeconds);
}

void Expect(Call& call) {
    const std::string path = call.Word();
    call.game.Expect(path, call.Rest());
}

void Dump(Call& call) {
    for (const NodeReport& node : call.game.Screen().Dump()) {
        // Line breaks in a text are written as a visible \n, which keeps the dump at one line for
        // each node.
        const std::string text = node.text.empty() ? "" : " \"" + ReplaceAll(node.text, "\n", "\\n") + "\"";
        call.output << node.path << text << (node.tappable ? " [tap]" : "") << '\n';
    }
}

void Where(Call& call) {
    const Vec2 centre = call.game.Screen().BoundsOf(call.Word()).Centre();
    call.output << std::lround(centre.x) << ' ' << std::lround(centre.y) << '\n';
}

void Requests(Call& call) {
    for (const std::string& request : call.game.TakeRequests()) {
        call.output << request << '\n';
    }
}

#ifdef VARNOK_DEVTOOLS
/// A developer-menu shortcut. It calls the same tools as the menu's buttons, so it saves the real account.
struct Cheat {
    std::string_view name;
    std::string_view arguments;
    std::string_view help;
    // The scene that RunCheat demands before running it; the help words None as "any scene".
    eScene scene;
    void (*run)(Call& call);
};

void AddCoins(Call& call) {
    const std::string coinType = call.Word();
    // An unknown kind fails here, before the count is read or the wallet touched.
    if (!CDataManager::dicCoinsTable.Contains(coinType)) {
        throw PlaytestFailure(fmt::format("there is no coin \"{}\"", coinType));
    }
    CheatUtil::CheatAddCoins(CDataManager::userData(), coinType, call.Count());
}

// The two keywords are matched first. Any other word is taken for an equipment id, and MakeOne
// tells by its result whether it is one.
void MakeItems(Call& call) {
    const std::string what = call.Word();
    UserData& user = CDataManager::userData();
    if (what == "top") {
        ItemMaker::MakeEveryTopGrade(user);
    } else if (what == "base") {
        ItemMaker::MakeEveryBaseGrade(user);
    } else if (!ItemMaker::MakeOne(user, what)) {
        throw PlaytestFailure(fmt::format("\"{}\" is no equipment id", what));
    }
}

// The cheats that disturb the lobby end with Enter, so the script's next line finds it with no
// popup open.
constexpr Cheat kCheats[]{
    {"top-level", "", "raises the hero to the last level and claims the level-up", eScene::LobbyScene,
     [](Call& call) {
         CheatUtil::CheatSetMaxLevel(CDataManager::userData());
         call.game.Enter();
     }},
    {"coins", "KIND N", "adds N of a coin and saves the wallet", eScene::LobbyScene, AddCoins},
    {"clear-guide", "", "finishes the guide and the progress missions, and enters the lobby again", eScene::LobbyScene,
     [](Call& call) {
         CheatUtil::CheatSetClearGuide(CDataManager::userData());
         call.game.Enter();
     }},
    {"items", "top|base|ID", "fills the bag with every item at grade 6 or at its base grade (saved), or makes one",
     eScene::None, MakeItems},
    {"daily-chapter", "N", "opens the weapon trials at chapter N, whatever the weekday", eScene::LobbyScene,
     [](Call& call) {
         const int64_t chapter = call.Count();
         if (!CheatUtil::CheatOpenDailyChapter(CDataManager::userData(), static_cast<int>(chapter))) {
             throw PlaytestFailure(fmt::format("the weapon trials have no chapter {}", chapter));
         }
     }},
    {"clear-stage", "", "ends the running stage as cleared", eScene::StageScene,
     [](Call&) { CheatUtil::CheatSetStageClear(); }},
    {"restart", "", "restarts the game at its title", eScene::None, [](Call&) { CheatUtil::Cheat_RestartGame(); }},
};

// Every scene but StageScene reads as the lobby, so a cheat for a third scene would need a case
// here.
std::string_view SceneName(eScene scene) {
    return scene == eScene::StageScene ? "a battle" : "the lobby";
}

// Takes the second word of the line and leaves the rest to the cheat: in "cheat coins KIND 5",
// RunLine takes "cheat", this takes "coins", and AddCoins takes the other two.
void RunCheat(Call& call) {
    const std::string name = call.Word();
    const Cheat* cheat = std::ranges::find(kCheats, name, &Cheat::name);
    if (cheat == std::end(kCheats)) {
        throw PlaytestFailure(fmt::format("there is no cheat \"{}\"", name));
    }
    if (!CheatUtil::CheckPlayingAndScene(cheat->name, cheat->scene)) {
        throw PlaytestFailure(fmt::format("\"cheat {}\" works only in {}", name, SceneName(cheat->scene)));
    }
    cheat->run(call);
}
#else
// Keeps the verb table the same in both builds, and tells the user more than an unknown verb
// would.
void RunCheat(Call&) {
    throw PlaytestFailure("this build has no developer tools: configure it with VARNOK_DEVTOOLS=ON");
}
#endif

struct Verb {
    std::string_view name;
    std::string_view arguments;
    std::string_view help;
    // Must take from the Call every argument it accepts, since RunLine treats what is left as an
    // error.
    void (*run)(Call& call);
};

// The order here is the order of the help. The lambdas capture nothing, which lets them convert to
// plain function pointers in a constant table.
constexpr Verb kVerbs[]{
    {"enter", "", "taps its way from the title to a lobby with no popup open", [](Call& call) { call.game.Enter(); }},
    {"tap", "PATH", "clicks a node, scrolling to it", [](Call& call) { call.game.Tap(call.Word()); }},
    {"type", "TEXT", "types into the focused field", [](Call& call) { call.game.Type(call.Rest()); }},
    {"back", "", "presses the back key", [](Call& call) { call.game.Back(); }},
    {"pause", "", "sends the game to the background", [](Call& call) { call.game.Pause(); }},
    {"resume", "", "brings it back", [](Call& call) { call.game.Resume(); }},
    {"wait", "SECONDS", "lets time pass", [](Call& call) { call.game.Wait(call.Seconds()); }},
    {"until", "PATH [SECONDS]", "waits until a node shows", Until},
    {"expect", "PATH TEXT", "fails unless the node's text contains TEXT", Expect},
    {"shot", "FILE", "writes a PNG of the screen", [](Call& call) { call.game.Shot(call.Rest()); }},
    {"dump", "", "prints each visible node's path and text, and whether it can be tapped", Dump},
    {"where", "PATH", "prints the x and y of a node's middle on the canvas", Where},
    {"requests", "", "prints the commands sent since it was last asked", Requests},
    {"cheat", "NAME ...", "runs a developer tool, in a developer build only (below)", RunCheat},
};

void RunLine(Playtest& playtest, std::string_view line, std::ostream& output) {
    Call call(playtest, output, line);
    const std::string name = call.Word();
    const Verb* verb = std::ranges::find(kVerbs, name, &Verb::name);
    if (verb == std::end(kVerbs)) {
        throw PlaytestFailure("there is no such verb");
    }
    verb->run(call);
    // Only the verb knows how many words it takes, so this check can come only after it has run:
    // for "back now" the key is pressed before "now" is refused.
    if (call.HasMore()) {
        throw PlaytestFailure(fmt::format("\"{}\" is one argument too many", call.Word()));
    }
}

} // namespace

void RunScript(Playtest& playtest, std::istream& script, std::ostream& output) {
    int number = 0;
    for (std::string line; std::getline(script, line);) {
        // Blank lines and remarks are counted too, so the number matches what an editor shows.
        ++number;
        line = Trim(line);
        if (line.empty() || line.starts_with('#')) {
            continue;
        }
        try {
            RunLine(playtest, line, output);
            // Output appears before the next verb starts, which may wait for long.
            output.flush();
        } catch (const std::exception& failure) {
            throw PlaytestFailure(fmt::format("line {}: {}: {}", number, line, failure.what()));
        }
    }
}

std::string DescribeVerbs() {
    std::string text;
    for (const Verb& verb : kVerbs) {
        // Name and arguments are joined first so that they are padded as one column. The longest,
        // "until PATH [SECONDS]", has 20 characters and leaves two blanks; a longer one would push
        // its help to the right.
        text += fmt::format("  {:<22}{}\n", fmt::format("{} {}", verb.name, verb.arguments), verb.help);
    }
#ifdef VARNOK_DEVTOOLS
    text += "cheats, which save the real account:\n";
    for (const Cheat& cheat : kCheats) {
        text += fmt::format("  {:<26}{}, in {}\n", fmt::format("cheat {} {}", cheat.name, cheat.arguments), cheat.help,
                            cheat.scene == eScene::None ? "any scene" : SceneName(cheat.scene));
    }
#endif
    return text;
}

} // namespace varnok

#include "tools/playtest/Script.h"

#include <charconv>
#include <istream>
#include <ostream>

#include <fmt/format.h>

#include "base/Text.h"
#include "tools/playtest/Playtest.h"

namespace varnok {
namespace {

/// One line of a script, after its verb.
class Call {
public:
    Call(Playtest& game, std::ostream& output, std::string_view arguments)
        : game(game), output(output), rest(Trim(arguments)) {}

    bool HasMore() const { return !rest.empty(); }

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
        if (error != std::errc{} || end != word.data() + word.size() || !std::isfinite(seconds) || seconds < 0) {
            throw PlaytestFailure(fmt::format("\"{}\" is not a number of seconds", word));
        }
        return seconds;
    }

    std::string Rest() { return std::exchange(rest, {}); }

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

struct Verb {
    std::string_view name;
    std::string_view arguments;
    std::string_view help;
    void (*run)(Call& call);
};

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
};

void RunLine(Playtest& playtest, std::string_view line, std::ostream& output) {
    Call call(playtest, output, line);
    const std::string name = call.Word();
    const Verb* verb = std::ranges::find(kVerbs, name, &Verb::name);
    if (verb == std::end(kVerbs)) {
        throw PlaytestFailure("there is no such verb");
    }
    verb->run(call);
    if (call.HasMore()) {
        throw PlaytestFailure(fmt::format("\"{}\" is one argument too many", call.Word()));
    }
}

} // namespace

void RunScript(Playtest& playtest, std::istream& script, std::ostream& output) {
    int number = 0;
    for (std::string line; std::getline(script, line);) {
        ++number;
        line = Trim(line);
        if (line.empty() || line.starts_with('#')) {
            continue;
        }
        try {
            RunLine(playtest, line, output);
            output.flush();
        } catch (const std::exception& failure) {
            throw PlaytestFailure(fmt::format("line {}: {}: {}", number, line, failure.what()));
        }
    }
}

std::string DescribeVerbs() {
    std::string text;
    for (const Verb& verb : kVerbs) {
        text += fmt::format("  {:<22}{}\n", fmt::format("{} {}", verb.name, verb.arguments), verb.help);
    }
    return text;
}

} // namespace varnok

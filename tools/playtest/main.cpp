/*
 * Turns a command line into one run of a windowless game. Options shared by the subcommands are
 * parsed into a single PlaytestOptions owned by main, while what belongs to one subcommand is kept
 * beside its callback. The Add functions only register options and callbacks; CLI11 fills in the
 * values during the parse and runs the chosen subcommand's callback last, so the callbacks can
 * hold the options by reference and still see them complete. Errors leave as exceptions, which
 * main turns into a message and an exit code.
 */
#include <fstream>
#include <iostream>

#include <CLI/CLI.hpp>

#include "net/ServerAddress.h"
#include "tools/playtest/Playtest.h"
#include "tools/playtest/Script.h"
#include "tools/playtest/bench/Bench.h"
#include "tools/playtest/bot/Bot.h"
#include "tools/playtest/gallery/Gallery.h"
#include "tools/playtest/monkey/Monkey.h"

namespace varnok {
namespace {

void SetScreenSize(PlaytestOptions& options, const std::string& text) {
    constexpr int kLargestSide = 8192;
    char cross = 0;
    std::istringstream size(text);
    size >> options.width >> cross >> options.height;
    const auto [shorter, longer] = std::minmax(options.width, options.height);
    // Reading the height must run into the end of the text, which sets eof: "1280x720p" stops at
    // the p and is refused, and "1280x" fails the read itself. Both sides must lie within 1 to
    // 8192, so "0x720" and "8193x720" are refused too.
    if (!size || !size.eof() || cross != 'x' || shorter < 1 || longer > kLargestSide) {
        throw CLI::ValidationError("--size", "write it like 1280x720");
    }
}

void SetStartTime(PlaytestOptions& options, const std::string& text) {
    options.now = DateTime::Parse(text);
    // None must not get through from here: PlayMonkey takes it to mean that no time was given and
    // puts its own date in its place.
    if (options.now.IsNone()) {
        throw CLI::ValidationError("--now", "write it like 2026-03-04T12:00:00Z");
    }
}

void AddGameOptions(CLI::App& commandLine, PlaytestOptions& options) {
    const auto add = [&](const char* name, const char* type, const char* help, auto set) {
        return commandLine.add_option_function<std::string>(name, set, help)->type_name(type);
    };
    add("--data", "DIR", "The player's folder; a new temporary one without it",
        [&](const std::string& folder) { options.dataFolder = folder; });
    add("--lang", "CODE", "The game's language", [&](const std::string& code) {
        // CLI11 runs this check before the callback, so LanguageFromCode is given one of these
        // four codes.
        options.language = LanguageFromCode(code);
    })->check(CLI::IsMember({"ko", "en", "zh-hans", "zh-hant"}));
    add("--size", "WxH", "The screen, in pixels", [&](const std::string& size) { SetScreenSize(options, size); });
    commandLine.add_option("--seed", options.seed, "The same seed gives the same rolls")->type_name("N");
    add("--now", "UTC", "When the virtual time begins", [&](const std::string& now) { SetStartTime(options, now); });
    add("--server", "URL", "Play on this server instead of one of its own", [&](const std::string& url) {
        if (const std::optional<std::string> reason = WhyNotServerAddress(url)) {
            throw CLI::ValidationError("--server", *reason);
        }
        options.serverUrl = url;
    });
}

void AddRunCommand(CLI::App& commandLine, const PlaytestOptions& options) {
    CLI::App* command = commandLine.add_subcommand("run", "Play a script of one verb a line");
    const CLI::Option* file = command->add_option("FILE", "The script; - reads standard input")->required();
    command->footer("Verbs:\n" + DescribeVerbs());
    // Nothing is parsed yet when this function runs, so the callback keeps the option, which the
    // command owns, and reads its value later.
    command->callback([&options, file] {
        const auto name = file->as<std::string>();
        std::ifstream stored(name);
        // The name is tested before the Playtest is made, so a mistyped path fails without
        // starting a game. For "-" the result of opening the stream is ignored.
        if (name != "-" && !stored) {
            throw PlaytestFailure("cannot read " + name);
        }
        Playtest playtest(options);
        RunScript(playtest, name == "-" ? std::cin : stored, std::cout);
    });
}

void AddBenchCommand(CLI::App& commandLine, const PlaytestOptions& options) {
    CLI::App* command = commandLine.add_subcommand(
        "bench", "Print the game's speed and memory, each beside a floor measured in the same run");
    // CLI11 keeps only references to these fields and writes them after this function has
    // returned. The callbacks' copies of the pointer keep the object alive until then.
    const auto bench = std::make_shared<BenchOptions>();
    command->add_option("TOPIC", bench->only, "Only this one")->check(CLI::IsMember(BenchOptions::kTopics));
    command->add_flag_callback(
        "--cpu", [bench] { bench->time = TimeKind::Processor; }, "Count processor time only");
    command->callback([&options, bench] { RunBench(options, *bench, std::cout); });
}

void AddBotCommand(CLI::App& commandLine, const PlaytestOptions& options) {
    CLI::App* command = commandLine.add_subcommand("bot", "Play as a sensible player would, and print his timeline");
    const auto goal = std::make_shared<BotGoal>();
    command->add_option("--until-step", goal->step, "Stop at this step of the guide")->type_name("N");
    command->add_option("--hours", goal->hours, "Stop after so much game time, nights included")->type_name("H");
    command->add_option("--chapter", goal->chapter, "Stop on reaching this chapter of the road")->type_name("N");
    command->add_flag("--full", goal->lastChapter, "Stop on reaching the road's last chapter");
    command->add_flag("--raid", goal->lastRaidStage,
                      "Not before the raid's last boss has fallen: with --full, play on past the road's end for it");
    const auto seen = std::make_shared<std::string>();
    command->add_option("--bosses", *seen, "Then write when each boss of the road fell, for the pace model's test")
        ->type_name("FILE");
    // At least one of the options above has to be given, so a bare "bot" is refused.
    command->require_option();
    command->callback([&options, goal, seen] {
        Playtest playtest(options);
        const Milestones passed = PlayBot(playtest, *goal, std::cout);
        // An empty name means that --bosses was not given. The file is opened only after the bot
        // has finished, so a run that throws leaves an earlier file as it was.
        if (!seen->empty()) {
            std::ofstream file(*seen);
            WriteBossClears(passed, file);
        }
    });
}

void AddGalleryCommand(CLI::App& commandLine, const PlaytestOptions& options) {
    CLI::App* command = commandLine.add_subcommand("gallery", "Picture every screen, in each language or in --lang");
    const CLI::Option* folder = command->add_option("DIR", "Gets a folder for each language")->required();
    command->callback([&options, folder] { DrawGallery(options, folder->as<std::string>(), std::cout); });
}

void AddMonkeyCommand(CLI::App& commandLine, const PlaytestOptions& options) {
    CLI::App* command = commandLine.add_subcommand("monkey", "Play at random and make trouble; --seed repeats a run");
    const CLI::Option* taps = command->add_option("--taps", "Taps for each account")->type_name("N")->required();
    const CLI::Option* only =
        command->add_option("--account", "Only this one")->check(CLI::IsMember({"new", "veteran"}));
    command->callback([&options, taps, only] {
        // Each account is a std::string, so that the comparison with "veteran" below compares text
        // and not pointers.
        for (const std::string account : {"new", "veteran"}) {
            // Without --account both are played, the new one first, each in a game of its own from
            // the same seed.
            if (only->empty() || only->as<std::string>() == account) {
                // A fault throws out of here, so the lines below report only finished runs, and a
                // fault in the new account's run keeps the veteran's from starting. For the
                // veteran the seed also picks the gear: 5 / 2 % 2 is 0, levelled to the top, and 6
                // / 2 % 2 is 1, left as found.
                const std::vector<std::string> unopened = PlayMonkey(options, account == "veteran", taps->as<int>());
                std::cout << account << ": no fault in " << taps->as<int>() << " taps" << std::endl;
                std::cout << account << ": never opened " << unopened.size() << " popups:";
                for (const std::string& name : unopened) {
                    std::cout << ' ' << name;
                }
                std::cout << std::endl;
                std::cout << account << ": no screen opens";
                // UnopenedPopups leaves these out of its result, so they are listed apart and not
                // counted as missed.
                for (const std::string& name : Monkey::PopupsWithoutOpener()) {
                    std::cout << ' ' << name;
                }
                std::cout << std::endl;
            }
        }
    });
}

} // namespace
} // namespace varnok

int main(int argc, char** argv) {
    varnok::PlaytestOptions options;
    CLI::App commandLine("Plays Varnok without a window, on virtual time.");
    // Subcommands inherit fallthrough when they are added, so this has to come before the Add
    // calls. It lets the game's options stand after the subcommand too, as in "monkey --taps 500
    // --seed 7".
    commandLine.require_subcommand(1)->fallthrough();
    varnok::AddGameOptions(commandLine, options);
    varnok::AddRunCommand(commandLine, options);
    varnok::AddBenchCommand(commandLine, options);
    varnok::AddBotCommand(commandLine, options);
    varnok::AddGalleryCommand(commandLine, options);
    varnok::AddMonkeyCommand(commandLine, options);
    try {
        // The macro catches CLI11's own parse errors, --help and the ValidationErrors above among
        // them, and returns their exit code from main. The catch below is for what the subcommands
        // throw while they run.
        CLI11_PARSE(commandLine, argc, argv);
    } catch (const std::exception& failure) {
        std::cerr << "playtest: " << failure.what() << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}

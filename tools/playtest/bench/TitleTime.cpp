/*
 * Times how long a program takes from its start to a given line in its log. ProgramProcess starts
 * it with its stderr on a pipe, WaitForLine() reads that pipe until the line comes, and the
 * destructor ends the program. TimeUntilLine() puts these together with a Stopwatch, and the two
 * public functions differ only in the program, its arguments and the line.
 */
#include "tools/playtest/bench/TitleTime.h"

#include <csignal>
#include <cstdio>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/Paths.h"
#include "base/Text.h"
#include "core/scenes/eScene.h"
#include "tools/playtest/Playtest.h"
#include "tools/playtest/bench/window/BareWindow.h"

namespace varnok {
namespace {

/// One of the programs built beside this one, with a window that no screen shows, for as long as this lives.
class ProgramProcess {
public:
    ProgramProcess(std::string_view name, std::vector<std::string> arguments) {
        const std::string program = Paths::Assets().parent_path() / "bin" / name;
        arguments.insert(arguments.begin(), program);
        std::vector<char*> argumentList;
        // The pointers lead into the strings of `arguments`, so the program's name has to be
        // inserted before this loop: a later insertion could move them.
        for (std::string& argument : arguments) {
            argumentList.push_back(argument.data());
        }
        argumentList.push_back(nullptr);
        // This is the child's whole environment: it inherits no variable from the bench.
        const std::array<const char*, 6> environment{"VARNOK_VERBOSE=1",
                                                     "QT_QPA_PLATFORM=offscreen",
                                                     "QT_QUICK_BACKEND=software",
                                                     "SDL_AUDIODRIVER=dummy",
                                                     "LANG=C.UTF-8",
                                                     nullptr};
        std::array<int, 2> ends{};
        // Both ends close by themselves when the child starts its program; only the copy made on
        // its stderr stays open there.
        if (pipe2(ends.data(), O_CLOEXEC) != 0) {
            throw PlaytestFailure("cannot open a pipe");
        }
        log.reset(fdopen(ends[0], "r"));
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, ends[1], STDERR_FILENO);
        const int error = posix_spawn(&id, program.c_str(), &actions, nullptr, argumentList.data(),
                                      const_cast<char**>(environment.data()));
        posix_spawn_file_actions_destroy(&actions);
        // While this process held a writing end, the log would never reach its end, and
        // WaitForLine() would hang after the child had gone.
        close(ends[1]);
        // A throw from here skips the destructor, so kill() is not reached without a child's id.
        if (error != 0) {
            throw PlaytestFailure("cannot start " + program);
        }
    }

    ~ProgramProcess() {
        kill(id, SIGKILL);
        waitpid(id, nullptr, 0);
    }

    pid_t Id() const { return id; }

    void WaitForLine(const std::string& text) {
        constexpr int kLongestLine = 1024;
        // Longer lines arrive in pieces of at most 1,023 characters, and a text split between two
        // pieces is not found.
        for (std::array<char, kLongestLine> line{}; std::fgets(line.data(), kLongestLine, log.get());) {
            if (Contains(line.data(), text)) {
                return;
            }
        }
        throw PlaytestFailure("the game ended before it logged: " + text);
    }

private:
    std::unique_ptr<FILE, int (*)(FILE*)> log{nullptr, std::fclose};
    pid_t id = 0;
};

/// From the start of the program to the line that it logs after its first frame.
double TimeUntilLine(std::string_view program, std::vector<std::string> arguments, const std::string& line,
                     TimeKind kind) {
    // The wall clock starts before the program does, so that starting it counts too. A processor
    // clock needs the process id and can only be made afterwards.
    const Stopwatch wall(TimeKind::Wall);
    ProgramProcess process(program, std::move(arguments));
    const Stopwatch watch = kind == TimeKind::Wall ? wall : Stopwatch(kind, process.Id());
    process.WaitForLine(line);
    // The clock is read before `process` is destroyed, so ending the program adds nothing to the
    // time.
    return watch.Milliseconds();
}

} // namespace

double TimeTitle(const std::filesystem::path& dataFolder, TimeKind kind) {
    return TimeUntilLine("varnok", {"--data", dataFolder.string()},
                         fmt::format("Showing the scene {}", ToDesc(eScene::HomeScene)), kind);
}

double TimeBareWindow(TimeKind kind) {
    return TimeUntilLine("bare-window", {}, std::string(kBareWindowLine), kind);
}

} // namespace varnok

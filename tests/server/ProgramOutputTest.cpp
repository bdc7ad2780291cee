#include <chrono>
#include <csignal>
#include <optional>
#include <thread>

#include <arpa/inet.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include "base/Files.h"
#include "base/Text.h"
#include "server/DescriptorBudget.h"
#include "server/chat/ChatServer.h"
#include "server/http/ConnectionLimits.h"
#include "tests/server/OutputPipe.h"
#include "tests/server/RawConnection.h"
#include "tests/server/ServerCommandLine.h"
#include "tests/server/TestClient.h"

namespace varnok::server {
namespace {

using namespace std::chrono_literals;
using std::chrono::steady_clock;

/// What the server is held to, from the signal to its end.
constexpr auto kMostStop = 2s;

/// How a child that was told to stop ended.
struct Stop {
    bool hasEnded = false;
    /// Empty when a signal ended it, or when it has not ended.
    std::optional<int> status;
    steady_clock::duration took;
};

/// Waits for a child's end until the patience has passed since `start`.
Stop AwaitEnd(pid_t child, steady_clock::time_point start) {
    int status = 0;
    while (::waitpid(child, &status, WNOHANG) == 0) {
        if (steady_clock::now() - start > kPatience) {
            return {false, std::nullopt, steady_clock::now() - start};
        }
        std::this_thread::sleep_for(1ms);
    }
    const std::optional<int> code = WIFEXITED(status) ? std::optional(WEXITSTATUS(status)) : std::nullopt;
    return {true, code, steady_clock::now() - start};
}

/// A process that the test has started: it signals one and waits for the end of another, which may be the same or the
/// parent of the first. What has not ended by the test's end is killed.
class Child {
public:
    Child() = default;
    ~Child() {
        if (awaited != 0) {
            ::kill(signalled, SIGKILL);
            ::waitpid(awaited, nullptr, 0);
        }
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    void Hold(pid_t signalledId, pid_t awaitedId) {
        signalled = signalledId;
        awaited = awaitedId;
    }

    /// Sends the signal, and waits for the end; one that has not come by the patience is left to the destructor.
    Stop StopBy(int signal) {
        const auto start = steady_clock::now();
        ::kill(signalled, signal);
        const Stop stop = AwaitEnd(awaited, start);
        if (stop.hasEnded) {
            awaited = 0;
        }
        return stop;
    }

private:
    pid_t signalled = 0;
    pid_t awaited = 0;
};

/// A run of the program varnok-server whose output goes where the test says, none for a descriptor below 0, and whose
/// errors' output it reads apart.
class ServerRun {
public:
    ServerRun(const TemporaryFolder& folder, int output, std::vector<std::string> arguments = {"--port", "0"}) {
        arguments.insert(arguments.end(), {"--chat-port", "0"});
        const ServerCommandLine command(folder, std::move(arguments));
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        if (output < 0) {
            posix_spawn_file_actions_addclose(&actions, STDOUT_FILENO);
        } else {
            posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
        }
        posix_spawn_file_actions_adddup2(&actions, errors.WriteEnd(), STDERR_FILENO);
        pid_t id = 0;
        const int failure = posix_spawn(&id, command.Program(), &actions, nullptr, command.Argv(), environ);
        posix_spawn_file_actions_destroy(&actions);
        errors.CloseWriteEnd();
        if (failure) {
            throw std::runtime_error("cannot start varnok-server");
        }
        process.Hold(id, id);
    }

    /// Sends the signal, and waits for the end; the process is ended with the run when it has not ended by the
    /// patience.
    Stop StopBy(int signal) { return process.StopBy(signal); }

    /// The next line of its errors' output, or an empty one when none comes within the patience.
    std::string NextError() const { return errors.ReadLine(); }

    /// The lines of its errors' output, once it has ended.
    std::vector<std::string> Errors() const {
        std::vector<std::string> lines;
        for (std::string line = errors.ReadLine(); !line.empty(); line = errors.ReadLine()) {
            lines.push_back(line);
        }
        return lines;
    }

private:
    OutputPipe errors;
    Child process;
};

/// Its address and its chat's port, and a line on how many connections it holds when the system gives it too few
/// files for all.
size_t StartLineCount() {
    rlimit limit{};
    ::getrlimit(RLIMIT_NOFILE, &limit);
    const size_t needed = DescriptorBudget::LimitFor(ConnectionLimits().maxConnections, ChatLimits().maxLinks);
    return limit.rlim_max != RLIM_INFINITY && limit.rlim_max < needed ? 3 : 2;
}

/// Reads what a server prints as it starts, and gives its address.
template <typename Output>
std::string ReadAddress(const Output& output) {
    const std::string first = output.ReadLine();
    EXPECT_THAT(first, testing::StartsWith("Varnok server listening on http://"));
    for (size_t line = 1; line < StartLineCount(); ++line) {
        output.ReadLine();
    }
    return Split(first, ' ').back();
}

/// A terminal, of which the test holds the side that a terminal's window would, and reads what is printed on it.
class Terminal {
public:
    explicit Terminal(tcflag_t localModes = 0) : window(::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC)) {
        EXPECT_GE(window, 0);
        char path[64] = {};
        EXPECT_EQ(::grantpt(window) | ::unlockpt(window) | ::ptsname_r(window, path, sizeof path), 0);
        name = path;
        device = ::open(path, O_RDWR | O_NOCTTY | O_CLOEXEC);
        termios modes{};
        ::tcgetattr(device, &modes);
        // Lines end as they are written.
        modes.c_oflag &= ~static_cast<tcflag_t>(OPOST);
        modes.c_lflag |= localModes;
        ::tcsetattr(device, TCSANOW, &modes);
    }
    ~Terminal() {
        ::close(device);
        ::close(window);
    }
    Terminal(const Terminal&) = delete;
    Terminal& operator=(const Terminal&) = delete;

    /// What a program that prints on the terminal writes on.
    int Device() const { return device; }
    const char* Name() const { return name.c_str(); }
    /// The next line on its screen.
    std::string ReadLine() const { return OutputPipe::ReadLineOf(window, kPatience); }

private:
    int window;
    int device = -1;
    std::string name;
};

/// The program varnok-server, as a job in the background of a session that a terminal is the controlling terminal of.
class BackgroundJob {
public:
    /// The session's exit status when a signal ended the server.
    static constexpr int kSignalled = 128;

    BackgroundJob(const Terminal& terminal, const ServerCommandLine& command) {
        int report[2];
        EXPECT_EQ(::pipe2(report, O_CLOEXEC), 0);
        const pid_t session = ::fork();
        if (session == 0) {
            // Only system calls here, as in a child of a process with threads. The leader of a session without a
            // terminal takes the first that it opens, and the server's group is not the one in its foreground.
            ::setsid();
            const int device = ::open(terminal.Name(), O_RDWR);
            const pid_t job = ::fork();
            if (job == 0) {
                ::setpgid(0, 0);
                ::dup2(device, STDOUT_FILENO);
                ::execv(command.Program(), command.Argv());
                ::_exit(127);
            }
            ::write(report[1], &job, sizeof job);
            int status = 0;
            ::waitpid(job, &status, 0);
            ::_exit(WIFEXITED(status) ? WEXITSTATUS(status) : kSignalled);
        }
        ::close(report[1]);
        pid_t server = 0;
        EXPECT_EQ(::read(report[0], &server, sizeof server), static_cast<ssize_t>(sizeof server));
        ::close(report[0]);
        // Without the server's number, the session is what there is to end.
        job.Hold(server != 0 ? server : session, session);
    }

    /// Signals the server, and waits for its session's end; the destructor ends a server that has not ended by the
    /// patience.
    Stop StopBy(int signal) {
        Stop stop = job.StopBy(signal);
        if (stop.status == kSignalled) {
            stop.status.reset();
        }
        return stop;
    }

private:
    Child job;
};

/// Once a server that prints nothing listens on the port, or after the patience.
void WaitUntilListening(int port) {
    for (const auto start = steady_clock::now(); steady_clock::now() - start < kPatience;) {
        try {
            RawConnection probe(port);
            return;
        } catch (const std::runtime_error&) {
            std::this_thread::sleep_for(10ms);
        }
    }
}

/// Three players sign in, and the first saves and loads again.
void ServeThreePlayers(const std::string& address) {
    TestClient first = JoinAsGuest(address);
    JoinAsGuest(address);
    JoinAsGuest(address);
    EXPECT_EQ(first.Save("PetData", R"({"count":7})"), 200);
    EXPECT_EQ(Json::Parse(first.Load("PetData")).Elements().at(0)["count"].AsInt(), 7);
}

std::string LostLines(size_t count) {
    return fmt::format("The server stopped before its output took {} lines, which are lost.", count);
}

TEST(ServerProgramOutput, AnOutputWhoseReaderHasGoneLeavesOutThePlayersLinesAndTheServerServesOn) {
    const TemporaryFolder folder;
    OutputPipe output;
    ServerRun server(folder, output.WriteEnd());
    const std::string address = ReadAddress(output);
    output.CloseReadEnd();

    ServeThreePlayers(address);
    const Stop stop = server.StopBy(SIGTERM);
    EXPECT_EQ(stop.status, 0);
    // Each player is new and signed in.
    EXPECT_THAT(server.Errors(),
                testing::ElementsAre("The server cannot write its output (Broken pipe): it leaves out the lines about "
                                     "players until it can, and goes on.",
                                     LostLines(6)));
}

TEST(ServerProgramOutput, AnOutputOnAFullDiskLeavesOutEveryLineAndTheServerServesOn) {
    const TemporaryFolder folder;
    const int full = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
    ASSERT_GE(full, 0);
    const int port = FreePort();
    ServerRun server(folder, full, {"--port", std::to_string(port)});
    ::close(full);
    // Said of the first line, which it writes once it listens.
    EXPECT_EQ(server.NextError(),
              "The server cannot write its output (No space left on device): it leaves out the "
              "lines about players until it can, and goes on.");

    ServeThreePlayers(fmt::format("http://127.0.0.1:{}", port));
    const Stop stop = server.StopBy(SIGTERM);
    EXPECT_EQ(stop.status, 0);
    EXPECT_THAT(server.Errors(), testing::ElementsAre(LostLines(StartLineCount() + 6)));
}

TEST(ServerProgramOutput, AStopEndsTheServerWithinTwoSecondsWhileItsOutputTakesNothingAndLetsTheFolderGo) {
    const TemporaryFolder folder;
    for (const int signal : {SIGTERM, SIGINT}) {
        // A pipe that nobody reads, and a reader that is still there.
        OutputPipe output;
        ServerRun server(folder, output.WriteEnd());
        const std::string address = ReadAddress(output);
        output.Fill();

        ServeThreePlayers(address);
        const Stop stop = server.StopBy(signal);
        EXPECT_LT(stop.took, kMostStop) << signal;
        EXPECT_EQ(stop.status, 0) << signal;
        EXPECT_THAT(server.Errors(), testing::ElementsAre(LostLines(6))) << signal;
    }
    OutputPipe output;
    const ServerRun again(folder, output.WriteEnd());
    EXPECT_THAT(output.ReadLine(), testing::StartsWith("Varnok server listening on "));
}

TEST(ServerProgramOutput, AServerStartedWithoutAnOutputWritesItsLinesIntoNoFileOfItsOwn) {
    const TemporaryFolder folder;
    const int port = FreePort();
    ServerRun server(folder, -1, {"--port", std::to_string(port)});
    WaitUntilListening(port);

    ServeThreePlayers(fmt::format("http://127.0.0.1:{}", port));
    EXPECT_EQ(server.StopBy(SIGTERM).status, 0);
    // The lock on the folder is the first file that it opens.
    EXPECT_EQ(ReadFile(folder.Path() / "server.lock"), "");
}

TEST(ServerProgramOutput, AStopEndsTheServerWithinTwoSecondsWhileItsTerminalIsStopped) {
    const TemporaryFolder folder;
    const Terminal terminal;
    ServerRun server(folder, terminal.Device());
    const std::string address = ReadAddress(terminal);
    // As Ctrl-S does.
    ::tcflow(terminal.Device(), TCOOFF);

    ServeThreePlayers(address);
    const Stop stop = server.StopBy(SIGTERM);
    EXPECT_LT(stop.took, kMostStop);
    EXPECT_EQ(stop.status, 0);
    EXPECT_THAT(server.Errors(), testing::ElementsAre(LostLines(6)));
}

TEST(ServerProgramOutput, AServerInTheBackgroundOfATerminalThatStopsItsBackgroundJobsOutputPrintsAndStops) {
    const TemporaryFolder folder;
    const Terminal terminal(TOSTOP);
    BackgroundJob server(terminal, ServerCommandLine(folder, {"--port", "0", "--chat-port", "0"}));

    ServeThreePlayers(ReadAddress(terminal));
    EXPECT_THAT(terminal.ReadLine(), testing::EndsWith("player 1 is new"));
    const Stop stop = server.StopBy(SIGTERM);
    EXPECT_LT(stop.took, kMostStop);
    EXPECT_EQ(stop.status, 0);
}

} // namespace
} // namespace varnok::server

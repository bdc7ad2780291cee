#include <chrono>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "tests/server/ServerCommandLine.h"

namespace varnok::server {
namespace {

using namespace std::chrono_literals;

/// What a stock session lets a process open.
constexpr rlim_t kStockLimit = 1024;

/// The program varnok-server, started with a stock limit on open files and the given hard limit.
class LimitedServer {
public:
    LimitedServer(const TemporaryFolder& folder, rlim_t hardLimit) {
        const ServerCommandLine command(folder, {"--port", "0", "--chat-port", "0"});
        int ends[2];
        EXPECT_EQ(::pipe(ends), 0);
        const rlimit limit{kStockLimit, hardLimit};
        id = ::fork();
        if (id == 0) {
            // Only system calls here, as in a child of a process with threads.
            ::dup2(ends[1], STDOUT_FILENO);
            ::setrlimit(RLIMIT_NOFILE, &limit);
            ::execv(command.Program(), command.Argv());
            ::_exit(127);
        }
        ::close(ends[1]);
        output = ends[0];
    }
    ~LimitedServer() {
        ::kill(id, SIGKILL);
        ::waitpid(id, nullptr, 0);
        ::close(output);
    }

    /// What it prints as it starts, up to its chat's port and what comes with it.
    std::string Said() const {
        constexpr std::string_view kLastLine = "Its chat is on port";
        constexpr auto kPatience = 8s;
        std::string said;
        pollfd watch{.fd = output, .events = POLLIN};
        for (char buffer[512];
             said.find('\n', said.find(kLastLine)) == std::string::npos &&
             ::poll(&watch, 1, static_cast<int>(std::chrono::milliseconds(kPatience).count())) == 1;) {
            const ssize_t count = ::read(output, buffer, sizeof buffer);
            if (count <= 0) {
                break;
            }
            said.append(buffer, static_cast<size_t>(count));
        }
        return said;
    }

    rlim_t OpenFilesLimit() const {
        rlimit limit{};
        ::prlimit(id, RLIMIT_NOFILE, nullptr, &limit);
        return limit.rlim_cur;
    }

private:
    pid_t id = -1;
    int output = -1;
};

TEST(DescriptorLimit, TheServerTakesAsManyDescriptorsAsItsConnectionsNeedAndSaysWhenTheSystemGivesFewer) {
    rlimit own{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &own), 0);
    // 4,096 connections and 1,024 links: 5,461 left once 64 are kept back, a quarter of which rounded down is the
    // chat's 1,365 and the rest HTTP's 4,096.
    constexpr rlim_t kForAll = 5525;
    struct Case {
        rlim_t hard;
        rlim_t expected;
        std::string told;
    };
    const Case cases[] = {
        {own.rlim_max, std::min(kForAll, own.rlim_max), own.rlim_max >= kForAll ? "" : "It can hold"},
        // 960 once 64 are kept back: 240 for the chat and 720 for HTTP.
        {kStockLimit, kStockLimit,
         "It can hold 720 connections and 240 chat links at once, not 4096 and 1024, since the system lets it open "
         "1024 files: raise the hard limit on open files to 5525"},
    };
    for (const Case& test : cases) {
        const TemporaryFolder folder;
        const LimitedServer server(folder, test.hard);
        const std::string said = server.Said();

        ASSERT_NE(said.find("listening on"), std::string::npos) << said;
        EXPECT_EQ(server.OpenFilesLimit(), test.expected) << test.hard;
        if (test.told.empty()) {
            EXPECT_EQ(said.find("It can hold"), std::string::npos) << said;
        } else {
            EXPECT_NE(said.find(test.told), std::string::npos) << said;
        }
    }
}

} // namespace
} // namespace varnok::server

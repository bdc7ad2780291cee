#pragma once

#include <csignal>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/Text.h"
#include "tests/server/ServerCommandLine.h"

namespace varnok::server {

/// A run of the program varnok-server on a data folder.
class ServerProcess {
public:
    ServerProcess(const TemporaryFolder& folder, std::vector<std::string> arguments = {"--port", "0"}) {
        const ServerCommandLine command(folder, std::move(arguments));
        int ends[2];
        EXPECT_EQ(::pipe(ends), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
        posix_spawn_file_actions_adddup2(&actions, ends[1], STDERR_FILENO);
        const int failure = posix_spawn(&id, command.Program(), &actions, nullptr, command.Argv(), environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(ends[1]);
        output = ends[0];
        if (failure) {
            throw std::runtime_error("cannot start varnok-server");
        }
        firstLine = NextLine();
    }

    /// The next line of what it prints, without its end; empty once it has ended.
    std::string NextLine() const {
        std::string line;
        for (char byte = 0; ::read(output, &byte, 1) == 1 && byte != '\n';) {
            line += byte;
        }
        return line;
    }

    ~ServerProcess() {
        if (id != 0) {
            Stop(SIGKILL);
        }
        ::close(output);
    }

    std::string Address() const { return Split(firstLine, ' ').back(); }

    /// The exit status, or -1 if a signal ended the process.
    int Wait() {
        int status = 0;
        ::waitpid(std::exchange(id, 0), &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    int Stop(int signal) {
        ::kill(id, signal);
        return Wait();
    }

    /// No file of the process can grow past this size, as if the disk were full.
    void LimitFileSize(rlim_t bytes) const {
        const rlimit limit{bytes, RLIM_INFINITY};
        ASSERT_EQ(::prlimit(id, RLIMIT_FSIZE, &limit, nullptr), 0);
    }

    std::string firstLine;

private:
    pid_t id = 0;
    int output = -1;
};

} // namespace varnok::server

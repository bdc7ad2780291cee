#pragma once

#include <chrono>
#include <string>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <unistd.h>

namespace varnok::server {

/// A pipe for an output that a test reads, leaves unread or leaves without a reader. Neither end passes to
/// a program that the test starts, but as the test hands it on.
class OutputPipe {
public:
    OutputPipe() { EXPECT_EQ(::pipe2(ends, O_CLOEXEC), 0); }
    ~OutputPipe() {
        for (const int end : ends) {
            if (end >= 0) {
                ::close(end);
            }
        }
    }
    OutputPipe(const OutputPipe&) = delete;
    OutputPipe& operator=(const OutputPipe&) = delete;

    int ReadEnd() const { return ends[0]; }
    int WriteEnd() const { return ends[1]; }

    /// Its output's reader has gone.
    void CloseReadEnd() {
        ::close(ends[0]);
        ends[0] = -1;
    }

    /// Its writers have gone, once those that it was handed to have.
    void CloseWriteEnd() {
        ::close(ends[1]);
        ends[1] = -1;
    }

    /// Fills the room that it has with lines of dots, so that it takes nothing more until it is read, and gives how
    /// many.
    size_t Fill() const {
        // The description is shared with any program that writes on it, which meanwhile finds it full, or not blocking.
        const int flags = ::fcntl(ends[1], F_GETFL);
        ::fcntl(ends[1], F_SETFL, flags | O_NONBLOCK);
        size_t count = 0;
        // No longer than a page, so that each is written whole or not at all.
        while (::write(ends[1], Filler().data(), Filler().size()) > 0) {
            ++count;
        }
        ::fcntl(ends[1], F_SETFL, flags);
        return count;
    }

    /// A line that Fill writes, with its end.
    static std::string Filler() { return std::string(static_cast<size_t>(::sysconf(_SC_PAGESIZE)) - 1, '.') + '\n'; }

    /// The next line, without its end; empty at its end, or when none has come within `patience`.
    std::string ReadLine(std::chrono::milliseconds patience = std::chrono::seconds(10)) const {
        return ReadLineOf(ends[0], patience);
    }

    /// The same of any descriptor.
    static std::string ReadLineOf(int descriptor, std::chrono::milliseconds patience) {
        const auto deadline = std::chrono::steady_clock::now() + patience;
        std::string line;
        char byte = 0;
        for (pollfd watch{.fd = descriptor, .events = POLLIN, .revents = 0};; line += byte) {
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0 || ::poll(&watch, 1, static_cast<int>(left.count())) != 1 ||
                ::read(descriptor, &byte, 1) != 1 || byte == '\n') {
                return line;
            }
        }
    }

private:
    int ends[2] = {-1, -1};
};

} // namespace varnok::server

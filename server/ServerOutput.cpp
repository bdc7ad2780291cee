#include "server/ServerOutput.h"

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <csignal>
#include <deque>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>

#include <fmt/format.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

namespace varnok::server {
namespace {

using namespace std::chrono_literals;
using std::chrono::steady_clock;

constexpr size_t kMostWaiting = 1000;
/// The errors' output may be the same pipe that nobody reads: past this a note to it is left out.
constexpr auto kErrorsPatience = 100ms;
/// How long a stop waits past its deadline for a writer inside a write that its output did not finish.
constexpr auto kWriterPatience = 100ms;

enum class Outcome { Written, Failed, Stopped };

struct Attempt {
    Outcome outcome = Outcome::Written;
    /// The bytes written of the text, which may end inside a line.
    size_t written = 0;
    int error = 0;
};

/// Writes the whole text on `descriptor`, unless it fails, `wake` becomes readable or the deadline passes. No write
/// waits for more room than the descriptor has said it has, which is all that a pipe or a socket needs for one line.
Attempt WriteWhole(int descriptor, std::string_view text, int wake, std::optional<steady_clock::time_point> deadline) {
    Attempt attempt;
    while (attempt.written < text.size()) {
        pollfd watched[] = {{.fd = descriptor, .events = POLLOUT, .revents = 0},
                            {.fd = wake, .events = POLLIN, .revents = 0}};
        int timeout = -1;
        if (deadline) {
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(*deadline - steady_clock::now());
            timeout = static_cast<int>(std::max<int64_t>(left.count(), 0));
        }
        const int ready = ::poll(watched, std::size(watched), timeout);
        if (ready < 0 && errno == EINTR) {
            continue;
        }
        if (ready == 0 || watched[1].revents != 0) {
            attempt.outcome = Outcome::Stopped;
            return attempt;
        }
        // A descriptor that has failed says why in its write, whatever poll said of it.
        const std::string_view rest = text.substr(attempt.written);
        const ssize_t count = ready < 0 ? -1 : ::write(descriptor, rest.data(), rest.size());
        if (count > 0) {
            attempt.written += static_cast<size_t>(count);
        } else if (count < 0 && (errno == EINTR || errno == EAGAIN)) {
            // EAGAIN comes from a descriptor that another program made non-blocking: poll waits for its room.
            continue;
        } else {
            attempt.outcome = Outcome::Failed;
            attempt.error = count < 0 ? errno : EIO;
            return attempt;
        }
    }
    return attempt;
}

void Say(int errors, const std::string& text) {
    WriteWhole(errors, text + '\n', -1, steady_clock::now() + kErrorsPatience);
}

std::string LeftOutLine(size_t count) {
    return count == 1 ? "1 line was left out while the output took none\n"
                      : fmt::format("{} lines were left out while the output took none\n", count);
}

/// Signals that a write can raise: the writer takes its failures from the write's result instead, and a terminal
/// that stops its background jobs' output lets through the lines of a thread that blocks SIGTTOU.
void BlockWritersSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGPIPE);
    sigaddset(&signals, SIGTTOU);
    sigaddset(&signals, SIGXFSZ);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
}

} // namespace

struct ServerOutput::Queue {
    /// A line or a few, and how many of those that came after it were left out, since it was the last that had room.
    struct Entry {
        std::string line;
        size_t lineCount = 1;
        size_t leftOutAfter = 0;
    };

    Queue(int output, int errors) : output(output), errors(errors), wake(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {}
    ~Queue() {
        if (wake >= 0) {
            ::close(wake);
        }
    }
    Queue(const Queue&) = delete;
    Queue& operator=(const Queue&) = delete;

    /// Runs on the writer's thread until it is stopped.
    void Write() {
        BlockWritersSignals();
        std::unique_lock lock(mutex);
        while (true) {
            changed.wait(lock, [this] { return isStopping || !waiting.empty() || (leftOut > 0 && !isFailing); });
            if (isStopping) {
                break;
            }
            // What was left out is counted before the next line, and with it, so that a failing output tries once.
            const bool hasLine = !waiting.empty();
            std::string text = isInsideLine ? "\n" : "";
            text += leftOut > 0 ? LeftOutLine(leftOut) : "";
            text += hasLine ? waiting.front().line + '\n' : "";
            lock.unlock();
            const Attempt attempt = WriteWhole(output, text, wake, std::nullopt);
            lock.lock();
            if (attempt.outcome == Outcome::Stopped) {
                break;
            }
            if (attempt.written > 0) {
                isInsideLine = text[attempt.written - 1] != '\n';
            }
            const std::optional<std::string> note = Settle(attempt, hasLine);
            changed.notify_all();
            if (note) {
                lock.unlock();
                Say(errors, *note);
                lock.lock();
            }
        }
        hasEnded = true;
        changed.notify_all();
    }

    /// Under the lock, once an attempt with the first line, or with none, has ended. Gives what the errors' output is
    /// to hear of it.
    std::optional<std::string> Settle(const Attempt& attempt, bool hasLine) {
        const size_t after = hasLine ? waiting.front().leftOutAfter : 0;
        const size_t lines = hasLine ? waiting.front().lineCount : 0;
        if (hasLine) {
            waiting.pop_front();
        }
        if (attempt.outcome == Outcome::Written) {
            leftOut = after;
            isFailing = false;
            return std::nullopt;
        }
        leftOut += lines + after;
        if (std::exchange(isFailing, true)) {
            return std::nullopt;
        }
        return fmt::format(
            "The server cannot write its output ({}): it leaves out the lines about players until it can, and goes on.",
            std::generic_category().message(attempt.error));
    }

    /// Under the lock.
    bool HasNothingToWrite() const { return hasEnded || (waiting.empty() && (leftOut == 0 || isFailing)); }

    /// Under the lock.
    size_t Unwritten() const {
        size_t count = leftOut;
        for (const Entry& entry : waiting) {
            count += entry.lineCount + entry.leftOutAfter;
        }
        return count;
    }

    const int output;
    const int errors;
    /// Readable once the writer is to stop, even inside a write.
    const int wake;
    std::mutex mutex;
    std::condition_variable changed;
    /// The first is the one being written.
    std::deque<Entry> waiting;
    /// Not written since the last line that was, and not yet counted on the output.
    size_t leftOut = 0;
    bool isFailing = false;
    /// The last write ended inside a line, which the next one ends first.
    bool isInsideLine = false;
    bool isClosed = false;
    bool isStopping = false;
    bool hasEnded = false;
};

ServerOutput::ServerOutput(int output, int errors) : queue(std::make_shared<Queue>(output, errors)) {
    std::thread([queue = queue] { queue->Write(); }).detach();
}

ServerOutput::~ServerOutput() {
    Stop(steady_clock::now());
}

void ServerOutput::Write(std::string line) {
    {
        const std::scoped_lock lock(queue->mutex);
        if (queue->isClosed) {
            return;
        }
        if (queue->waiting.size() >= kMostWaiting) {
            ++queue->waiting.back().leftOutAfter;
            return;
        }
        const auto lineCount = static_cast<size_t>(1 + std::ranges::count(line, '\n'));
        queue->waiting.push_back({.line = std::move(line), .lineCount = lineCount});
    }
    queue->changed.notify_all();
}

void ServerOutput::Stop(steady_clock::time_point deadline) {
    std::unique_lock lock(queue->mutex);
    if (std::exchange(queue->isClosed, true)) {
        return;
    }
    queue->changed.wait_until(lock, deadline, [this] { return queue->HasNothingToWrite(); });
    queue->isStopping = true;
    if (queue->wake >= 0) {
        ::eventfd_write(queue->wake, 1);
    }
    queue->changed.notify_all();
    queue->changed.wait_until(lock, std::max(deadline, steady_clock::now()) + kWriterPatience,
                              [this] { return queue->hasEnded; });
    const size_t lost = queue->Unwritten();
    lock.unlock();
    if (lost > 0) {
        Say(queue->errors, fmt::format("The server stopped before its output took {} {}, which {} lost.", lost,
                                       lost == 1 ? "line" : "lines", lost == 1 ? "is" : "are"));
    }
}

} // namespace varnok::server

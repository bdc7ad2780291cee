#pragma once

#include <chrono>
#include <memory>
#include <string>

namespace varnok::server {

/// The lines that varnok-server prints for its operator: a thread of its own writes them with write(2), and takes no
/// lock of stdio, so that neither a caller nor the server's stop waits on an output that takes none, such as a pipe
/// that nobody reads or a terminal that is stopped. While it takes none, a thousand lines wait and the rest are left
/// out, and a line counts them once it takes lines again. While it cannot be written at all, such as a pipe whose
/// reader has gone or a full disk, every line is left out: the errors' output hears of it once, and the server goes on.
class ServerOutput {
public:
    /// Writes on the descriptor `output`, and tells `errors` of its trouble. Neither is closed.
    ServerOutput(int output, int errors);
    /// Stops at once.
    ~ServerOutput();
    ServerOutput(const ServerOutput&) = delete;
    ServerOutput& operator=(const ServerOutput&) = delete;

    /// One line, without its end, or a few that are to be read together, written at once. Any thread may call, and
    /// none waits.
    void Write(std::string line);
    /// Lets the output take what waits until `deadline`, and then stops the writer and says on the errors' output how
    /// many lines it never took. Later lines are left out. Returns soon after the deadline, whatever the output does.
    void Stop(std::chrono::steady_clock::time_point deadline);

private:
    /// Shared with the writer, which may outlive this in a write that an output does not finish.
    struct Queue;

    std::shared_ptr<Queue> queue;
};

} // namespace varnok::server

#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace varnok::server {

/// Threads that are started only when every existing one is busy, so that one player costs one or two, and that end
/// once they have had nothing to do for a while, so that a crowd leaves none behind.
class WorkerPool {
public:
    WorkerPool(size_t maxThreads, std::chrono::milliseconds idleLife) : maxThreads(maxThreads), idleLife(idleLife) {}
    ~WorkerPool() { Finish(); }

    void Run(std::function<void()> task);
    /// Returns once every task has run. No task may be added during or after it.
    void Finish();
    /// The workers that have not ended, busy or idle.
    size_t ThreadCount();

private:
    void Work();
    /// Takes the calling worker out of the pool. It hands back the worker that ended before it, for it to join.
    std::optional<std::thread> Leave();

    const size_t maxThreads;
    const std::chrono::milliseconds idleLife;
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::function<void()>> tasks;
    std::vector<std::thread> threads;
    /// The worker that ended last, which the next one to end joins, or else Finish.
    std::optional<std::thread> ended;
    size_t idleCount = 0;
    bool isFinishing = false;
};

} // namespace varnok::server

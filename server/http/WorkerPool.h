#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace varnok::server {

/// Threads that are started only when every existing one is busy, so that one player costs one or two.
class WorkerPool {
public:
    explicit WorkerPool(size_t maxThreads) : maxThreads(maxThreads) {}
    ~WorkerPool() { Finish(); }

    void Run(std::function<void()> task);
    /// Returns once every task has run. No task may be added during or after it.
    void Finish();

private:
    void Work();

    const size_t maxThreads;
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::function<void()>> tasks;
    std::vector<std::thread> threads;
    size_t idleCount = 0;
    bool isFinishing = false;
};

} // namespace varnok::server

/*
 * Runs queued tasks on worker threads, with the queue, the thread list and the idle count under
 * one mutex. A worker that idles out cannot join itself, so it parks its handle in `ended` and
 * joins the one parked before it, which leaves at most one for Finish.
 */
#include "server/http/WorkerPool.h"

#include <algorithm>

namespace varnok::server {

void WorkerPool::Run(std::function<void()> task) {
    const std::scoped_lock lock(mutex);
    tasks.push_back(std::move(task));
    // A notified worker counts as idle until it wakes, so the queue's length is compared: two
    // tasks waiting for one idle worker start another thread.
    if (tasks.size() > idleCount && threads.size() < maxThreads) {
        threads.emplace_back([this] { Work(); });
    }
    wake.notify_one();
}

void WorkerPool::Finish() {
    {
        const std::scoped_lock lock(mutex);
        isFinishing = true;
    }
    wake.notify_all();
    // No worker leaves the pool once it is finishing, so that the threads stay as they are.
    for (std::thread& thread : threads) {
        thread.join();
    }
    threads.clear();
    if (ended) {
        ended->join();
        ended.reset();
    }
}

size_t WorkerPool::ThreadCount() {
    const std::scoped_lock lock(mutex);
    return threads.size();
}

void WorkerPool::Work() {
    std::unique_lock lock(mutex);
    while (true) {
        ++idleCount;
        const bool isWoken = wake.wait_for(lock, idleLife, [this] { return isFinishing || !tasks.empty(); });
        --idleCount;
        if (!isWoken) {
            std::optional<std::thread> previous = Leave();
            lock.unlock();
            if (previous) {
                previous->join();
            }
            return;
        }
        // Only finishing wakes a worker to an empty queue, so tasks still queued are run first.
        if (tasks.empty()) {
            return;
        }
        const std::function<void()> task = std::move(tasks.front());
        tasks.pop_front();
        lock.unlock();
        task();
        lock.lock();
    }
}

std::optional<std::thread> WorkerPool::Leave() {
    const auto self = std::ranges::find(threads, std::this_thread::get_id(), &std::thread::get_id);
    std::optional<std::thread> previous = std::exchange(ended, std::move(*self));
    threads.erase(self);
    return previous;
}

} // namespace varnok::server

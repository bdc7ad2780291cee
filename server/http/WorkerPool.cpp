#include "server/http/WorkerPool.h"

namespace varnok::server {

void WorkerPool::Run(std::function<void()> task) {
    const std::scoped_lock lock(mutex);
    tasks.push_back(std::move(task));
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
    for (std::thread& thread : threads) {
        thread.join();
    }
    threads.clear();
}

void WorkerPool::Work() {
    std::unique_lock lock(mutex);
    while (true) {
        ++idleCount;
        wake.wait(lock, [this] { return isFinishing || !tasks.empty(); });
        --idleCount;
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

} // namespace varnok::server

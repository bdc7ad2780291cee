/*
 * Keeps blocking calls in a queue on the current ZRNetManager, where one routine takes them out,
 * runs each and hands its reply to the callback.
 */
#include "net/SendQueue.h"

#include "engine/Guarded.h"
#include "net/ZRNetManager.h"

namespace varnok {

void SendQueue::Runner::Run() const {
    const std::optional<BackendReturnObject> reply = BackendFunc();
    if (callback) {
        callback(reply);
    }
}

void SendQueue::Enqueue(QueueFunc func, Callback callback) {
    RunnerQueue().push({std::move(func), std::move(callback)});
}

std::queue<SendQueue::Runner>& SendQueue::RunnerQueue() {
    return ZRNetManager::Instance().sendQueue().m_runnerQueue;
}

void SendQueue::StartSendQueue() {
    ZRNetManager& manager = ZRNetManager::Instance();
    manager.Start(manager.sendQueue().RunQueue());
}

Routine SendQueue::RunQueue() {
    const auto hasRunner = [this] { return HasRunnerInQueue(); };
    while (true) {
        co_await Until(hasRunner);
        // The runner leaves the queue before it runs, so a call that throws is not run again, and
        // one that queues another puts it behind those waiting.
        const Runner runner = std::move(m_runnerQueue.front());
        m_runnerQueue.pop();
        Guarded([&] { runner.Run(); });
        co_await NextFrame();
    }
}

} // namespace varnok

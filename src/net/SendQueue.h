#pragma once

#include <functional>
#include <optional>
#include <queue>

#include "engine/Routine.h"
#include "protocol/BackendReturnObject.h"

namespace varnok {

/// Runs blocking server calls in the order of queueing, one a frame. A restart drops those still queued.
class SendQueue {
public:
    /// It captures its own arguments. A call that sends nothing has no reply.
    using QueueFunc = std::function<std::optional<BackendReturnObject>()>;
    using Callback = std::function<void(const std::optional<BackendReturnObject>&)>;

    /// A queued call.
    struct Runner {
        QueueFunc BackendFunc;
        Callback callback;

        void Run() const;
    };

    // These act on the queue of the current ZRNetManager.
    static void Enqueue(QueueFunc func, Callback callback = {});
    static std::queue<Runner>& RunnerQueue();
    static void StartSendQueue();

    bool HasRunnerInQueue() const { return !m_runnerQueue.empty(); }

private:
    Routine RunQueue();

    std::queue<Runner> m_runnerQueue;
};

} // namespace varnok

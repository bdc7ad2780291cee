/*
 * Runs the queued calls with a single worker routine, which ends when the queue is empty and is
 * started again by the next Enqueue.
 */
#include "sdk/standin/CallQueue.h"

namespace varnok {

std::optional<int> CallQueue::TakeScriptedCode(std::string_view name) {
    const auto codes = scripted.find(name);
    if (codes == scripted.end() || codes->second.empty()) {
        return std::nullopt;
    }
    const int code = codes->second.front();
    codes->second.pop_front();
    return code;
}

void CallQueue::Enqueue(Routine call) {
    calls.push_back(std::move(call));
    if (!worker.IsRunning()) {
        worker = Start(WorkOff());
    }
}

Routine CallQueue::WorkOff() {
    while (!calls.empty()) {
        Routine call = std::move(calls.front());
        calls.pop_front();
        // Waited for before the first call too, so no callback runs inside Ask.
        co_await NextFrame();
        co_await call;
    }
}

} // namespace varnok

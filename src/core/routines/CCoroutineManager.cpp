/*
 * Drives two lists of handed-in routines from two endless loops of its own, started when it is
 * first shown; each loop waits, then steps its whole list once.
 */
#include "core/routines/CCoroutineManager.h"

#include "core/routines/YieldReturnCaching.h"
#include "engine/Engine.h"
#include "engine/Guarded.h"

namespace varnok {

CCoroutineManager& CCoroutineManager::Instance() {
    CCoroutineManager* manager = FindInstance();
    return manager ? *manager : Engine::Instance().Scene().Add<CCoroutineManager>();
}

void CCoroutineManager::OnFirstShown() {
    constexpr float kSlowPassSeconds = 0.1f;
    Start(Repeat(NextFrame(), &CCoroutineManager::Run_EventryFrame));
    Start(Repeat(YieldReturnCaching::WaitForSeconds(kSlowPassSeconds), &CCoroutineManager::Run_ZeroPointOne));
}

void CCoroutineManager::RunPass(std::list<Routine>& routines) {
    for (auto routine = routines.begin(); routine != routines.end();) {
        // Stays false when a step breaks off, so a failed routine is erased like a finished one.
        // The container is a linked list because a step may append to it while the pass runs.
        bool hasMore = false;
        Guarded([&] { hasMore = routine->Step(); });
        routine = hasMore ? std::next(routine) : routines.erase(routine);
    }
}

Routine CCoroutineManager::Repeat(Wait pause, void (CCoroutineManager::*pass)()) {
    while (true) {
        co_await pause;
        (this->*pass)();
    }
}

} // namespace varnok

#pragma once

#include <list>

#include "engine/Object.h"
#include "engine/Singleton.h"

namespace varnok {

/// Steps routines for other objects until they are done or the scene ends, whatever becomes of those objects: such a
/// routine holds them weakly. What it waits for is ignored, so it measures its own time.
class CCoroutineManager : public Object, public Singleton<CCoroutineManager> {
public:
    /// The current scene's runner, made when it is missing.
    static CCoroutineManager& Instance();

    void StartUpdateCoroutine_EveryFrame(Routine routine) { AddCoroutine_EventryFrame(std::move(routine)); }
    void StartUpdateCoroutine_ZeroPointOne(Routine routine) { AddCoroutine_ZeroPointOne(std::move(routine)); }

    void AddCoroutine_EventryFrame(Routine routine) { liCoroutines_EveryFrame.push_back(std::move(routine)); }
    void AddCoroutine_ZeroPointOne(Routine routine) { liCoroutines_ZerePointOne.push_back(std::move(routine)); }

    void Run_EventryFrame() { RunPass(liCoroutines_EveryFrame); }
    void Run_ZeroPointOne() { RunPass(liCoroutines_ZerePointOne); }

protected:
    void OnFirstShown() override;

private:
    static void RunPass(std::list<Routine>& routines);
    Routine Repeat(Wait pause, void (CCoroutineManager::*pass)());

    std::list<Routine> liCoroutines_EveryFrame;
    std::list<Routine> liCoroutines_ZerePointOne;
};

} // namespace varnok

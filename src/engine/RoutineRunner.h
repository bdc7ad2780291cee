#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Routine.h"

namespace varnok {

class Object;

struct RunningRoutine {
    Routine routine;
    const Object* owner;
    int64_t waitingSinceFrame = 0;
    bool ended = false;
};

/// Resumes the started routines, in the order they were started.
class RoutineRunner {
public:
    RoutineHandle Start(const Object& owner, Routine routine);
    void StopAllOf(const Object& owner);
    void Step();

    /// Frees the routines that have ended. Never called while one runs.
    void Sweep();

private:
    std::vector<std::shared_ptr<RunningRoutine>> routines;
};

} // namespace varnok

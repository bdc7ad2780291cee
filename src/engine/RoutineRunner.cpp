/*
 * Runs each routine up to its next wait and resumes it in a later frame once that wait is over.
 * Start runs the first stretch itself, Step serves the later frames, and Sweep frees what has
 * ended. In between, an ended routine stays in the list and is passed over, so indices remain
 * valid while routines start or stop others.
 */
#include "engine/RoutineRunner.h"

#include "engine/Guarded.h"
#include "engine/Object.h"
#include "engine/Time.h"

namespace varnok {
namespace {

/// Counts this frame against the wait.
bool IsOver(Wait& wait) {
    switch (wait.kind) {
    case Wait::Kind::Frame:
        return true;
    case Wait::Kind::ScaledTicks:
        // At time scale 0.5 a wait of 60 ticks takes 120 frames.
        wait.ticks -= Time::TimeScale();
        return wait.ticks <= 0;
    case Wait::Kind::RealTicks:
        wait.ticks -= 1;
        return wait.ticks <= 0;
    case Wait::Kind::Condition:
        return wait.holds(wait.condition);
    }
    return true;
}

void ResumeIfDue(RunningRoutine& running) {
    bool goesOn = false;
    Guarded([&] {
        if (IsOver(running.routine.CurrentWait())) {
            // Stamped before the routine runs, so Step passes over it for the rest of this frame:
            // started in frame 10, it is looked at again in frame 11.
            running.waitingSinceFrame = Time::FrameCount();
            goesOn = running.routine.Step();
        } else {
            goesOn = true;
        }
    });
    // The flag may have been set while the routine ran, and must stay set. A routine that threw
    // has left goesOn false, and ends too.
    running.ended = running.ended || !goesOn;
}

} // namespace

RoutineHandle RoutineRunner::Start(const Object& owner, Routine routine) {
    const auto running = std::make_shared<RunningRoutine>(std::move(routine), &owner);
    routines.push_back(running);
    // A new routine's wait is of the Frame kind, which is over at once, so its first stretch runs
    // here.
    ResumeIfDue(*running);
    running->ended = running->ended || !owner.IsActiveInHierarchy();
    return RoutineHandle(running);
}

void RoutineRunner::StopAllOf(const Object& owner) {
    for (const auto& running : routines) {
        running->ended = running->ended || running->owner == &owner;
    }
}

void RoutineRunner::Step() {
    const int64_t frame = Time::FrameCount();
    for (size_t index = 0; index < routines.size(); ++index) { // The list grows while it is walked.
        RunningRoutine& running = *routines[index];
        if (!running.ended && running.waitingSinceFrame < frame) {
            ResumeIfDue(running);
        }
    }
}

void RoutineRunner::Sweep() {
    // A routine's locals are destroyed only once the list is whole again, since a destructor may start another.
    std::vector<std::shared_ptr<RunningRoutine>> ended;
    for (auto& running : routines) {
        if (running->ended) {
            ended.push_back(std::move(running));
        }
    }
    std::erase(routines, nullptr);
}

} // namespace varnok

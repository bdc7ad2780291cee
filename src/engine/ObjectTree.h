#pragma once

#include <vector>

#include "engine/Object.h"

namespace varnok {

/// Holds every object, and calls their hooks in the order the objects were made.
class ObjectTree {
public:
    ObjectTree();
    ~ObjectTree();

    Object& Scene() { return *scene; }
    Object& Kept() { return *kept; }

    void Enlist(Object& object);
    void DestroyAtEndOfFrame(Object& object);

    void RunFirstShownHooks();
    void RunFrameHooks();
    void RunAnimateHooks();
    void RunLateFrameHooks();

    /// Runs the last hooks of the objects that were asked to go, and hands them over to be freed.
    std::vector<std::unique_ptr<Object>> TakeDestroyed();

private:
    void RunHook(void (Object::*hook)());
    void Dismiss(Object& object);
    static void Forget(Object& object);

    Object root;
    Object* kept;
    Object* scene;
    std::vector<Object*> objects;
    std::vector<Weak<Object>> doomed;
};

} // namespace varnok

/*
 * Keeps the tree of owned objects and decides when their hooks run. A newly adopted object first
 * gets its created hooks, and only then may RefreshEnabled compare the state it should have with
 * the one last announced and call the enabled or disabled hook, parent before children. Changes of
 * parent or of an active flag end in that same comparison. Destruction is merely queued here;
 * ObjectTree carries it out.
 */
#include "engine/Object.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Guarded.h"
#include "engine/ObjectTree.h"
#include "engine/RoutineRunner.h"

namespace varnok {
namespace {

Routine RunAfter(float seconds, Action action) {
    co_await Seconds(seconds);
    action();
}

} // namespace

Object::~Object() {
    if (!leaving) { // Its constructor failed, perhaps after it had started something.
        StopAllRoutines();
    }
    // Frees the newest child first; a vector's own destructor promises no order.
    while (!children.empty()) {
        children.pop_back();
    }
}

void Object::Destroy() {
    if (!std::exchange(destroyPending, true)) {
        Engine::Instance().Objects().DestroyAtEndOfFrame(*this);
    }
}

std::vector<Object*> Object::Children() const {
    std::vector<Object*> list;
    list.reserve(children.size());
    for (const auto& child : children) {
        list.push_back(child.get());
    }
    return list;
}

void Object::SetParent(Object& newParent) {
    // The walk begins at the new parent itself, so an object cannot become its own parent either.
    for (const Object* above = &newParent; above; above = above->parent) {
        if (above == this) {
            throw std::logic_error(name + " cannot be put under itself");
        }
    }
    // The object must have a parent already. Given its present parent again, it moves to the end
    // of that list.
    newParent.children.push_back(parent->Release(*this));
    parent = &newParent;
    RefreshEnabled();
}

void Object::KeepAcrossScenes() {
    SetParent(Engine::Instance().Kept());
}

void Object::SetActive(bool active) {
    if (std::exchange(activeSelf, active) != active) {
        ShowOwnPicture(active);
        RefreshEnabled();
    }
}

bool Object::IsActiveInHierarchy() const {
    return activeSelf && !hiddenByHolder && !leaving && (!parent || parent->IsActiveInHierarchy());
}

RoutineHandle Object::Start(Routine routine) {
    return Engine::Instance().Routines().Start(*this, std::move(routine));
}

RoutineHandle Object::After(float seconds, Action action) {
    return Start(RunAfter(seconds, std::move(action)));
}

void Object::StopAllRoutines() {
    Engine::Instance().Routines().StopAllOf(*this);
}

void Object::SetHiddenByHolder(bool hidden) {
    if (std::exchange(hiddenByHolder, hidden) != hidden) {
        RefreshEnabled();
    }
}

void Object::Adopt(std::unique_ptr<Object> child, std::string_view className) {
    Object& adopted = *child;
    adopted.parent = this;
    if (adopted.name.empty()) {
        adopted.name = className;
    }
    children.push_back(std::move(child));
    // A parent still under construction leaves this to its own RunCreatedHooks, which reaches the
    // child later.
    if (created) {
        adopted.RunCreatedHooks();
        adopted.RefreshEnabled();
    }
}

std::unique_ptr<Object> Object::Release(Object& child) {
    const auto place = std::ranges::find(children, &child, &std::unique_ptr<Object>::get);
    std::unique_ptr<Object> released = std::move(*place);
    children.erase(place);
    return released;
}

void Object::RunCreatedHooks() {
    // Set before any hook runs, so a child added from a hook is set up at once by Adopt.
    if (std::exchange(created, true)) {
        return;
    }
    Engine::Instance().Objects().Enlist(*this);
    // Walks a copy, because a hook may change the list.
    for (Object* child : Children()) {
        child->RunCreatedHooks();
    }
    Guarded([this] { OnCreated(); });
    ready = true;
}

void Object::RefreshEnabled() {
    if (!ready) {
        return;
    }
    const bool active = IsActiveInHierarchy();
    // Stored before the hook runs, so a hook that calls SetActive is compared with the new state.
    if (std::exchange(enabled, active) == active) {
        return;
    }
    if (active) {
        Guarded([this] { OnEnabled(); });
    } else {
        StopAllRoutines();
        Guarded([this] { OnDisabled(); });
    }
    for (Object* child : Children()) {
        child->RefreshEnabled();
    }
}

} // namespace varnok

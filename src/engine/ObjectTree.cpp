/*
 * Calls the hooks of the enlisted objects once per pass and takes out those that were asked to go.
 * Removal has two stages: Dismiss runs the last hooks while the objects are still whole, then
 * Forget ends their routines and expires them. The caller receives the ownership, so the memory
 * outlives the clean-up of the lists here.
 */
#include "engine/ObjectTree.h"

#include <ranges>

#include "engine/Guarded.h"

namespace varnok {

ObjectTree::ObjectTree() : kept(&root.Add<Object>()), scene(&root.Add<Object>()) {
    kept->name = "Kept";
    scene->name = "Scene";
    // Marked by hand, since no hooks run for these three. Adopt sets up a new child at once only
    // if its parent counts as created.
    for (Object* top : {&root, kept, scene}) {
        top->created = top->ready = top->enabled = true;
    }
}

ObjectTree::~ObjectTree() {
    root.leaving = kept->leaving = scene->leaving = true;
}

void ObjectTree::Enlist(Object& object) {
    objects.push_back(&object);
}

void ObjectTree::DestroyAtEndOfFrame(Object& object) {
    doomed.emplace_back(object);
}

void ObjectTree::RunFirstShownHooks() {
    for (size_t index = 0; index < objects.size(); ++index) { // The list grows while it is walked.
        Object& object = *objects[index];
        // An object that is disabled now keeps its turn for when it is enabled.
        if (object.enabled && !std::exchange(object.shown, true)) {
            Guarded([&] { object.OnFirstShown(); });
        }
    }
}

void ObjectTree::RunFrameHooks() {
    RunHook(&Object::OnFrame);
}

void ObjectTree::RunAnimateHooks() {
    RunHook(&Object::OnAnimate);
}

void ObjectTree::RunLateFrameHooks() {
    RunHook(&Object::OnLateFrame);
}

void ObjectTree::RunHook(void (Object::*hook)()) {
    for (size_t index = 0; index < objects.size(); ++index) {
        Object& object = *objects[index];
        if (object.enabled && object.shown) {
            Guarded([&] { (object.*hook)(); });
        }
    }
}

std::vector<std::unique_ptr<Object>> ObjectTree::TakeDestroyed() {
    std::vector<std::unique_ptr<Object>> destroyed;
    for (size_t index = 0; index < doomed.size(); ++index) { // A last hook may doom further objects.
        // A child queued after its parent has expired along with it, and is skipped instead of
        // being released twice.
        Object* object = doomed[index].Get();
        if (object) {
            Dismiss(*object);
            Forget(*object);
            destroyed.push_back(object->parent->Release(*object));
            object->parent = nullptr;
        }
    }
    doomed.clear();
    if (!destroyed.empty()) {
        // This reads the objects, so it must come while `destroyed` still owns them.
        std::erase_if(objects, [](const Object* object) { return object->leaving; });
    }
    return destroyed;
}

void ObjectTree::Dismiss(Object& object) {
    object.leaving = true;
    object.RefreshEnabled();
    Guarded([&] { object.OnDestroyed(); });
    const std::vector<Object*> children = object.Children();
    for (Object* child : children | std::views::reverse) {
        Dismiss(*child);
    }
}

// Sets the flag again because a last hook may have added children that Dismiss did not visit.
void ObjectTree::Forget(Object& object) {
    object.leaving = true;
    object.StopAllRoutines();
    object.Expire();
    for (const auto& child : object.children) {
        Forget(*child);
    }
}

} // namespace varnok

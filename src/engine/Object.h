#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Lifetime.h"
#include "engine/Routine.h"
#include "engine/TypeName.h"

namespace varnok {

/// A member of the object tree: a manager, a fighter, a popup. Its parent owns it, and the engine calls its hooks.
class Object : public Lifetime {
public:
    Object() = default;
    virtual ~Object();

    /// Makes a child. Its created and enabled hooks run now, or with this object's own if that is still being made.
    template <class T, class... Arguments>
    T& Add(Arguments&&... arguments) {
        auto child = std::make_unique<T>(std::forward<Arguments>(arguments)...);
        T& added = *child;
        Adopt(std::move(child), TypeName<T>());
        return added;
    }

    /// Destroys it and its children at the end of the frame. Until then it is fully usable.
    virtual void Destroy();
    bool IsDestroyPending() const { return destroyPending; }

    /// Its class's name, unless it was given another.
    const std::string& Name() const { return name; }
    void SetName(std::string newName) { name = std::move(newName); }

    Object* Parent() const { return parent; }
    std::vector<Object*> Children() const;
    void SetParent(Object& newParent);

    /// Takes it out of its scene, so that it outlives the next scene load.
    void KeepAcrossScenes();

    /// The first T among its descendants, active or not.
    template <class T>
    T* FindChild() const {
        for (const auto& child : children) {
            T* found = dynamic_cast<T*>(child.get());
            if (found || (found = child->FindChild<T>())) {
                return found;
            }
        }
        return nullptr;
    }

    /// An object that becomes inactive, by its own flag or a parent's, gets no frames, and its routines end.
    void SetActive(bool active);
    bool IsActiveSelf() const { return activeSelf; }
    bool IsActiveInHierarchy() const;

    /// Runs a routine at once, up to its first wait. An inactive object's routine ends at that wait.
    RoutineHandle Start(Routine routine);

    /// Runs `action` after that much game time, as a routine of this object.
    RoutineHandle After(float seconds, Action action);
    void StopAllRoutines();

protected:
    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    /// Once, before its first frame; after the created hooks of everything that was made with it.
    virtual void OnFirstShown() {}
    virtual void OnFrame() {}
    /// After every object's frame hook, the routines and the tweens.
    virtual void OnAnimate() {}
    virtual void OnLateFrame() {}
    virtual void OnDisabled() {}
    virtual void OnDestroyed() {}

    /// For an object with a picture: its own flag has changed, and no hook has run yet.
    virtual void ShowOwnPicture(bool /*visible*/) {}

    /// For an object with a picture: a node that holds it, not being an object itself, was hidden or shown.
    void SetHiddenByHolder(bool hidden);

private:
    friend class ObjectTree;

    void Adopt(std::unique_ptr<Object> child, std::string_view className);
    std::unique_ptr<Object> Release(Object& child);
    void RunCreatedHooks();
    void RefreshEnabled();

    Object* parent = nullptr;
    std::vector<std::unique_ptr<Object>> children;
    std::string name;
    bool activeSelf = true;
    bool hiddenByHolder = false;
    bool created = false; // Its created hook has begun,
    bool ready = false;   // and has ended.
    bool enabled = false;
    bool shown = false;
    bool destroyPending = false;
    bool leaving = false;
};

} // namespace varnok

#pragma once

#include <functional>
#include <vector>

#include "engine/Lifetime.h"

namespace varnok {

template <class Signature>
class Slot;

/// A call into a higher layer. It does nothing while it is empty or its owner is gone, and then gives `Result{}`.
template <class Result, class... Arguments>
class Slot<Result(Arguments...)> {
public:
    using Callback = std::function<Result(Arguments...)>;

    void Set(const Lifetime& owner, Callback newCallback) {
        token = owner.Watch();
        callback = std::move(newCallback);
    }

    void Clear() { *this = {}; }

    explicit operator bool() const { return callback && !token.expired(); }

    Result operator()(Arguments... arguments) const {
        if (!*this) {
            return Result();
        }
        const Callback call = callback; // The callee may fill the slot anew.
        return call(std::forward<Arguments>(arguments)...);
    }

private:
    Lifetime::Token token;
    Callback callback;
};

/// News for any number of listeners, told in the order they joined. A listener leaves when its owner is gone.
template <class... Arguments>
class Signal {
public:
    void Add(const Lifetime& owner, std::function<void(Arguments...)> callback) {
        std::erase_if(listeners, [](const Listener& listener) { return listener.token.expired(); });
        listeners.push_back({&owner, owner.Watch(), std::move(callback)});
    }

    void Remove(const Lifetime& owner) {
        std::erase_if(listeners, [&](const Listener& listener) { return listener.owner == &owner; });
    }

    void operator()(Arguments... arguments) const {
        const std::vector<Listener> present = listeners; // A listener may join or leave while it is told.
        for (const Listener& listener : present) {
            if (!listener.token.expired()) {
                listener.callback(arguments...);
            }
        }
    }

private:
    struct Listener {
        const Lifetime* owner;
        Lifetime::Token token;
        std::function<void(Arguments...)> callback;
    };

    std::vector<Listener> listeners;
};

template <class Signature>
class Delegate;

/// A member function bound to its object. Unlike a lambda it has an identity, so it can be found in a list again.
template <class Result, class... Arguments>
class Delegate<Result(Arguments...)> {
public:
    /// `Delegate<bool()>::Of<&Shop::OnBack>(*this)`
    template <auto Method, class Owner>
    static Delegate Of(Owner& owner) {
        Delegate delegate;
        delegate.token = owner.Watch();
        delegate.target = &owner;
        delegate.invoke = [](void* target, Arguments... arguments) -> Result {
            return (static_cast<Owner*>(target)->*Method)(std::forward<Arguments>(arguments)...);
        };
        return delegate;
    }

    explicit operator bool() const { return !token.expired(); }

    /// Gives `Result{}` once the object is gone.
    Result operator()(Arguments... arguments) const {
        return *this ? invoke(target, std::forward<Arguments>(arguments)...) : Result();
    }

    friend bool operator==(const Delegate& a, const Delegate& b) {
        return a.target == b.target && a.invoke == b.invoke && bool(a) == bool(b);
    }

private:
    Lifetime::Token token;
    void* target = nullptr;
    Result (*invoke)(void*, Arguments...) = nullptr;
};

} // namespace varnok

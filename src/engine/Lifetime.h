#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace varnok {

using Action = std::function<void()>;

inline void RunIfSet(const Action& action) {
    if (action) {
        action();
    }
}

/// Base of whatever owns callbacks or is pointed at across frames: others can ask whether it still exists.
class Lifetime {
public:
    using Token = std::weak_ptr<const void>;

    Lifetime() = default;
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    /// Expires when this object is gone.
    Token Watch() const { return alive; }

    /// Wraps a callback so that it does nothing once this object is gone. For anything that answers in a later frame.
    template <class Callback>
    auto WhileAlive(Callback callback) const {
        return [token = Watch(), callback = std::move(callback)](auto&&... arguments) {
            if (!token.expired()) {
                callback(std::forward<decltype(arguments)>(arguments)...);
            }
        };
    }

protected:
    ~Lifetime() = default;

    /// Ends the lifetime ahead of the destructor, so that nothing calls into a half-destroyed object.
    void Expire() { alive.reset(); }

private:
    std::shared_ptr<const void> alive = std::make_shared<char>();
};

/// A reference that may be kept across frames: it reads as empty once its target is gone.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T* object) : target(object), token(object ? object->Watch() : Lifetime::Token{}) {}
    Weak(T& object) : Weak(&object) {}

    T* Get() const { return token.expired() ? nullptr : target; }
    explicit operator bool() const { return Get() != nullptr; }

    T& operator*() const {
        if (token.expired()) {
            throw std::bad_weak_ptr();
        }
        return *target;
    }
    T* operator->() const { return &**this; }

    friend bool operator==(const Weak& a, const Weak& b) { return a.Get() == b.Get(); }

private:
    T* target = nullptr;
    Lifetime::Token token;
};

} // namespace varnok

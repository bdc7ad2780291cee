#pragma once

#include <stdexcept>
#include <string>

#include "engine/TypeName.h"

namespace varnok {

/// Base of a manager of which one exists at a time. The newest answers, from its construction to its destruction.
template <class T>
class Singleton {
public:
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    static T& Instance() {
        if (!current) {
            throw std::logic_error(std::string(TypeName<T>()) + " does not exist now");
        }
        return *FindInstance();
    }

    /// Null while there is none.
    static T* FindInstance() { return static_cast<T*>(current); }

protected:
    Singleton() { current = this; }

    ~Singleton() {
        if (current == this) {
            current = nullptr;
        }
    }

private:
    static inline Singleton* current = nullptr;
};

} // namespace varnok

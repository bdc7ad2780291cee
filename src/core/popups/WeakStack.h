#pragma once

#include <vector>

#include "engine/Lifetime.h"

// A list of weak references used as a stack. Each operation first drops the entries whose object is gone.

namespace varnok {

/// True when anything was dropped.
template <class T>
bool RemoveNull(std::vector<Weak<T>>& stack) {
    return std::erase_if(stack, [](const Weak<T>& entry) { return !entry; }) > 0;
}

template <class T>
void TryPush(std::vector<Weak<T>>& stack, std::type_identity_t<T>& item) {
    RemoveNull(stack);
    stack.emplace_back(item);
}

template <class T>
size_t TryCount(std::vector<Weak<T>>& stack) {
    RemoveNull(stack);
    return stack.size();
}

template <class T>
T* TryPeek(std::vector<Weak<T>>& stack) {
    return TryCount(stack) > 0 ? stack.back().Get() : nullptr;
}

template <class T>
T* TryPop(std::vector<Weak<T>>& stack) {
    T* top = TryPeek(stack);
    if (top) {
        stack.pop_back();
    }
    return top;
}

} // namespace varnok

#pragma once

#include <algorithm>
#include <vector>

#include "engine/Object.h"

namespace varnok {

/// A fixed number of children that take turns. A hidden one is free.
template <class T>
class Pool {
public:
    template <class... Arguments>
    Pool(Object& parent, int size, const Arguments&... arguments) {
        for (int index = 0; index < size; ++index) {
            slots.push_back(&parent.Add<T>(arguments...));
            slots.back()->SetActive(false);
        }
    }

    /// Shows the first free one. No pointer while all are in use: what it was wanted for is then left out.
    T* Take() {
        const auto free = std::ranges::find_if_not(slots, &T::IsActiveSelf);
        if (free == slots.end()) {
            return nullptr;
        }
        (*free)->SetActive(true);
        return *free;
    }

    const std::vector<T*>& Slots() const { return slots; }

private:
    std::vector<T*> slots;
};

} // namespace varnok

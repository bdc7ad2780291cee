#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace varnok {

/// A list of numbers held in one text cell. Built for int, int64_t, float and double.
template <typename T>
struct ArrayContainer {
    std::vector<T> values;

    /// Reads "[1,2]" or "1,2". None when the text is malformed or an element does not fit T.
    static std::optional<std::vector<T>> ParseJsonArray(std::string_view jsonArray);

    int Length() const { return static_cast<int>(values.size()); }
    T& operator[](size_t index) { return values.at(index); }
    const T& operator[](size_t index) const { return values.at(index); }
    auto begin() const { return values.begin(); }
    auto end() const { return values.end(); }
};

extern template struct ArrayContainer<int>;
extern template struct ArrayContainer<int64_t>;
extern template struct ArrayContainer<float>;
extern template struct ArrayContainer<double>;

} // namespace varnok

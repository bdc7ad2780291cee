#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/DateTime.h"
#include "base/EnumNames.h"

namespace varnok {

/// Conversions between cells or saved columns and the values they stand for.
inline namespace Extention_Method {

/// The member's external text, or its name when it has none.
template <NamedEnum E>
std::string ToDesc(E value) {
    const EnumName<E>* entry = FindEnumName(value);
    return entry && !entry->description.empty() ? std::string(entry->description) : ToName(value);
}

/// The member with exactly this name, or the value 0.
template <NamedEnum E>
constexpr E ToEnum(std::string_view value) {
    return EnumUtil<E>::TryParse(value).value_or(E{});
}

constexpr bool IsBool(int val) {
    return val != 0;
}

constexpr int ToInt(bool val) {
    return val ? 1 : 0;
}

template <typename Flags>
std::vector<int> ToIntList(const Flags& list) {
    return std::vector<int>(list.begin(), list.end());
}

template <typename Flags>
std::vector<int> ToIntArray(const Flags& list) {
    return ToIntList(list);
}

/// A cell that holds exactly "None" has no value, like an empty one.
constexpr bool IsNoneOrEmpty(std::string_view str) {
    return str.empty() || str == "None";
}

inline std::vector<std::string> IsNoneToEmpty(std::vector<std::string> list) {
    for (std::string& entry : list) {
        if (IsNoneOrEmpty(entry)) {
            entry.clear();
        }
    }
    return list;
}

inline DateTime ToDateTime(std::string_view str) {
    return DateTime::Parse(str);
}

} // namespace Extention_Method
} // namespace varnok

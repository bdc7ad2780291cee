#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace varnok {

/// A named constant whose identity is its text: the base of command names, unlock keys and analytics events.
class ReservedStringParameter {
public:
    ReservedStringParameter(std::string parameterName) : m_parameterName(std::move(parameterName)) {}
    ReservedStringParameter(const char* parameterName) : m_parameterName(parameterName) {}

    const std::string& ToString() const { return m_parameterName; }
    /// The same on every platform: error popups show it in place of the name.
    int32_t GetHashCode() const;
    operator std::string_view() const { return m_parameterName; }

    auto operator<=>(const ReservedStringParameter&) const = default;

private:
    std::string m_parameterName;
};

} // namespace varnok

template <std::derived_from<varnok::ReservedStringParameter> T>
struct std::hash<T> {
    size_t operator()(const T& parameter) const { return static_cast<uint32_t>(parameter.GetHashCode()); }
};

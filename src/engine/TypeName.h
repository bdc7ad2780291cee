#pragma once

#include <string_view>

namespace varnok {

/// The name of a class without its namespace: templates and script paths go by it.
template <class T>
constexpr std::string_view TypeName() {
    std::string_view name = __PRETTY_FUNCTION__; // "... [with T = varnok::Name; ...]"
    constexpr std::string_view kLead = "T = ";
    name.remove_prefix(name.find(kLead) + kLead.size());
    name = name.substr(0, name.find_first_of(";]"));
    return name.substr(name.rfind(':') + 1);
}

} // namespace varnok

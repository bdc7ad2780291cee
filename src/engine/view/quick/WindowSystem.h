#pragma once

#include <optional>
#include <string>

namespace varnok {

/// Why no window can be opened here, as a sentence to show; nothing when one can, or when the user chose a window
/// system that needs no display, such as offscreen. Asked before Qt starts, which would abort instead of saying so.
std::optional<std::string> WhyNoWindowSystem();

} // namespace varnok

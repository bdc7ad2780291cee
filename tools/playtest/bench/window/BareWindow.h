#pragma once

namespace varnok {

/// What bare-window logs once its first frame is drawn.
inline constexpr const char* kBareWindowLine = "Drew the first frame";

} // namespace varnok

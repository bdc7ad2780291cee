#pragma once

#include <optional>
#include <string>

namespace varnok {

/// Why no window can be opened here, as a sentence to show; nothing when one can, or when the user chose a window
/// system himself. Qt would abort instead of saying so.
std::optional<std::string> WhyNoWindowSystem();

/// Starts Qt, once for the process; the first call decides between a window system and none.
void StartApplication(bool headless);

/// Whether drawing is left to Qt's software backend, there being no real GPU.
bool DrawsInSoftware();

} // namespace varnok

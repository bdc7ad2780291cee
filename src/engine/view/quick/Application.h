#pragma once

namespace varnok {

/// Starts Qt, once for the process; the first call decides between a window system and none.
void StartApplication(bool headless);

/// Whether drawing is left to Qt's software backend, there being no real GPU.
bool DrawsInSoftware();

} // namespace varnok

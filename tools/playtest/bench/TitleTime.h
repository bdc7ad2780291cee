#pragma once

#include <filesystem>

#include "tools/playtest/bench/Stopwatch.h"

namespace varnok {

/// Starts the shipped program on that folder, with a window that no screen shows, and gives the milliseconds until it
/// has drawn the title.
double TimeTitle(const std::filesystem::path& dataFolder, TimeKind kind);

/// The same for a program that shows an empty Qt Quick window and nothing else: the least that a start can take.
double TimeBareWindow(TimeKind kind);

} // namespace varnok
